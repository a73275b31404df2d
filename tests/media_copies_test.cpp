// Media files named by OBJE FILE lines reach the modern site: found beside
// the GEDCOM file, below MEDIA_FOLDER or in a GEDZIP archive and nowhere
// else, copied and recorded like pages, images with their size and large
// ones through a thumbnail. The images are written by the test itself.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "kfo_runner.h"
#include "zip_test_support.h"

namespace kfo_test {
namespace {

// --- A PNG writer: RGB pixels in stored (uncompressed) deflate blocks ------

std::uint32_t crc32_of(const std::string& bytes) {
  // The CRC-32 that PNG uses, one bit at a time: start with all ones, bring each byte in at the
  // low end, shift right and invert the result.
  std::uint32_t crc = 0xFFFFFFFFu;
  for (char c : bytes) {
    // Without the cast a char above 127 could be negative and its sign bits would spoil the upper
    // part of crc.
    const auto byte = static_cast<unsigned char>(c);
    crc ^= byte;
    // 0u - (crc & 1u) is all ones when the low bit is set and 0 otherwise, so the polynomial is
    // applied only for a set bit, without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// PNG puts the highest byte first: 1000, or 0x3E8, becomes the bytes 00 00 03 E8.
void put_big_endian(std::string& out, std::uint32_t n) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((n >> shift) & 0xFFu);
}

// A chunk is length, type, data and checksum. The length counts the data alone, while the checksum
// covers the type as well, hence the joined string.
void put_chunk(std::string& png, const char* type, const std::string& data) {
  put_big_endian(png, static_cast<std::uint32_t>(data.size()));
  const std::string typed = type + data;
  png += typed;
  put_big_endian(png, crc32_of(typed));
}

// Builds the raw rows, wraps them in a zlib stream and puts that between the header and end
// chunks. The colours depend on x and y alone, so a second call with the same size gives the same
// bytes, which the archive test relies on. A 40 x 30 image has 30 rows of 1 + 120 bytes, 3630 in
// all.
std::string png_image(std::uint32_t width, std::uint32_t height) {
  std::string raw;
  for (std::uint32_t y = 0; y < height; ++y) {
    raw += '\0';  // no filter
    for (std::uint32_t x = 0; x < width; ++x) {
      raw += static_cast<char>(x & 0xFF);
      raw += static_cast<char>(y & 0xFF);
      raw += static_cast<char>((x + y) & 0xFF);
    }
  }
  std::string zlib = "\x78\x01";
  // A stored block holds at most 65535 bytes, so the 1500500 raw bytes of a 1000 x 500 image take
  // 23 blocks. The test for at == 0 gives even an image without pixels one block.
  for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
    const std::size_t length = std::min<std::size_t>(65535, raw.size() - at);
    // The block header: 1 marks the last block and 0 the others, then come the length and its
    // complement, low byte first.
    zlib += static_cast<char>(at + length >= raw.size() ? 1 : 0);
    zlib += static_cast<char>(length & 0xFF);
    zlib += static_cast<char>(length >> 8);
    zlib += static_cast<char>(~length & 0xFF);
    zlib += static_cast<char>((~length >> 8) & 0xFF);
    zlib += raw.substr(at, length);
    if (length == 0) break;
  }
  // Adler-32 over the uncompressed bytes closes the zlib stream. Unlike the block lengths it is
  // written with the high byte first.
  std::uint32_t a = 1, b = 0;
  for (char c : raw) {
    const auto byte = static_cast<unsigned char>(c);
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  put_big_endian(zlib, (b << 16) | a);
  std::string header;
  put_big_endian(header, width);
  put_big_endian(header, height);
  // The length is passed because the literal contains zero bytes, and a string made from the
  // pointer alone would stop at the first.
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB
  std::string png = "\x89PNG\r\n\x1a\n";
  put_chunk(png, "IHDR", header);
  put_chunk(png, "IDAT", zlib);
  put_chunk(png, "IEND", "");
  return png;
}

// The width and height in a PNG file's header; 0 x 0 when it is none.
std::pair<std::uint32_t, std::uint32_t> png_size(const std::string& png) {
  // Signature, chunk length and chunk type take the first 16 bytes; the width follows at 16 and
  // the height at 20, so fewer than 24 bytes cannot hold both.
  if (png.size() < 24 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
  auto number = [&png](std::size_t at) {
    std::uint32_t n = 0;
    for (std::size_t i = 0; i < 4; ++i) n = (n << 8) | static_cast<unsigned char>(png[at + i]);
    return n;
  };
  return {number(16), number(20)};
}

std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  // The search moves on by one character, so overlapping matches count: "aa" is found twice in
  // "aaa".
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// --- The fixture -------------------------------------------------------------

// A tree folder with its GEDCOM file and photos, a media folder beside it,
// and a secret file outside both that a link inside points at.
const char* const tree_gedcom =
    "0 HEAD\n1 GEDC\n2 VERS 5.5.1\n"
    "0 @I1@ INDI\n1 NAME Ann /Lee/\n1 BIRT\n2 DATE 1850\n1 DEAT\n2 DATE 1920\n"
    "1 OBJE\n2 FILE photos/small.png\n3 FORM png\n3 TITL Small one\n"
    "1 OBJE\n2 FILE photos/big.png\n3 TITL Big one\n"
    "1 OBJE\n2 FILE C:\\Users\\x\\Pictures\\win.png\n"
    "1 OBJE\n2 FILE photos/missing.jpg\n"
    "1 OBJE\n2 FILE ../../etc/passwd\n"
    "1 OBJE\n2 FILE /etc/passwd\n"
    "1 OBJE\n2 FILE photos/link.txt\n"
    "1 OBJE\n2 FILE photos/corrupt.png\n"
    "1 OBJE\n2 FILE photos/doc.pdf\n3 FORM pdf\n3 TITL A document\n"
    "1 FAMS @F1@\n"
    "0 @I2@ INDI\n1 NAME Bob /Lee/\n1 BIRT\n2 DATE 1848\n1 DEAT\n2 DATE 1910\n"
    "1 OBJE\n2 FILE photos/missing.jpg\n1 OBJE\n2 FILE photos/tall.png\n1 FAMS @F1@\n"
    "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 OBJE\n2 FILE photos/big.png\n"
    "0 @I3@ INDI\n1 NAME Cy /Lee/\n1 BIRT\n2 DATE 2000\n1 OBJE\n2 FILE photos/living.png\n"
    "0 TRLR\n";

// Lays out both folders that may be searched, tree beside the GEDCOM file and pictures as the
// MEDIA_FOLDER of modern_run, with secret.txt above them. photos/missing.jpg is left out on
// purpose. Call it once for a sandbox: creating the link throws when it exists already.
void write_tree(const kfo_sandbox& box, const std::string& gedcom = tree_gedcom) {
  box.write("tree/family.ged", gedcom);
  box.write("tree/photos/small.png", png_image(40, 30));
  box.write("tree/photos/big.png", png_image(1000, 500));
  box.write("tree/photos/tall.png", png_image(300, 900));
  box.write("tree/photos/living.png", png_image(20, 20));
  // The first third keeps the signature and the size but breaks off within the pixel data, so the
  // file looks like a PNG and cannot be decoded.
  const std::string big = png_image(600, 600);
  box.write("tree/photos/corrupt.png", big.substr(0, big.size() / 3));
  box.write("tree/photos/doc.pdf", "%PDF-1.4 not much of one");
  // The GEDCOM file names this one by a Windows path; the last two parts, Pictures/win.png, are
  // what is found below the media folder.
  box.write("pictures/Pictures/win.png", png_image(120, 80));
  box.write("secret.txt", "secret");
  std::filesystem::create_symlink(box.dir() / "secret.txt", box.dir() / "tree/photos/link.txt");
}

// With the cutoff at 1990, Cy, born in 2000 without a recorded death, is presumed living, while
// Ann and Bob have deaths. The folder and the input are relative to the sandbox, where run starts
// the program.
std::vector<std::string> modern_run(const std::string& jobs, const std::string& input = "tree/family.ged") {
  return {"-D", "SITE_STYLE=modern", "-D", "LIVING_CUTOFF_YEAR=1990", "-D", "MEDIA_FOLDER=\"pictures\"",
          "-D", "JOBS=" + jobs,      input};
}

TEST(MediaCopies, FilesAreCopiedFromTheirFoldersOnly) {
  kfo_sandbox box;
  write_tree(box);
  run_result r = box.run(modern_run("1"));
  EXPECT_EQ(r.status, 0) << r.err;
  struct expected_copy {
    const char* name;
    const char* source;
  } copies[] = {
      {"html/media/photos/small.png", "tree/photos/small.png"},
      {"html/media/photos/big.png", "tree/photos/big.png"},
      {"html/media/Pictures/win.png", "pictures/Pictures/win.png"},
      {"html/media/photos/corrupt.png", "tree/photos/corrupt.png"},
      {"html/media/photos/doc.pdf", "tree/photos/doc.pdf"},
  };
  for (const expected_copy& c : copies) {
    SCOPED_TRACE(c.name);
    // The damaged image and the document must arrive byte for byte too. A copy that is missing
    // reads as empty and so differs from its source.
    EXPECT_EQ(box.read(c.name), box.read(c.source));
  }
  // Announced like pages, and each problem told once, in the words of
  // the other output errors.
  EXPECT_EQ(count_of(r.err, "Creating media/photos/big.png\n"), 1u) << r.err;
  // Ann and Bob both name photos/missing.jpg, yet one warning is expected. A relative path that
  // climbs out and a link that leads out are told apart from a file that is not there.
  const char* const warnings[] = {
      "Media file 'photos/missing.jpg' not found\n",
      "Media file '../../etc/passwd' lies outside the media folders\n",
      "Media file '/etc/passwd' not found\n",
      "Media file 'photos/link.txt' lies outside the media folders\n",
      "Media file 'photos/corrupt.png' is not a readable image\n",
  };
  const std::string errors = box.read("KFOERRS.TXT");
  for (const char* warning : warnings) {
    SCOPED_TRACE(warning);
    EXPECT_EQ(count_of(r.err, warning), 1u) << r.err;
    EXPECT_EQ(count_of(errors, warning), 1u) << errors;
  }
  // Nothing from outside the folders, nor the living person's photo.
  for (const std::string& file : box.files()) {
    // The sandbox also holds the inputs, secret.txt and living.png among them, so only the files
    // of the site are looked at.
    if (file.rfind("html/", 0) != 0) continue;
    EXPECT_EQ(file.find("passwd"), std::string::npos) << file;
    EXPECT_NE(box.read(file), "secret") << file;
    EXPECT_EQ(file.find("living"), std::string::npos) << file;
  }
  EXPECT_EQ(box.read("html/d0000/I3.html").find("media"), std::string::npos);

  const std::string ann = box.read("html/d0000/I1.html");
  // The addresses start with ../ because Ann's page lies one level down, in d0000. The link text
  // is the title if there is one, as for the document, and otherwise the path from the FILE line,
  // as for the damaged image.
  const char* const shown[] = {
      // A small image as it is, a large one through its thumbnail.
      "<a href=\"../media/photos/small.png\"><img src=\"../media/photos/small.png\" width=\"40\" height=\"30\" "
      "alt=\"Small one\"",
      "<a href=\"../media/photos/big.png\"><img src=\"../media/photos/big-small.png\" width=\"400\" "
      "height=\"200\" alt=\"Big one\"",
      "<img src=\"../media/Pictures/win.png\" width=\"120\" height=\"80\"",
      // A damaged image and a document are links.
      "<li><a href=\"../media/photos/corrupt.png\">photos/corrupt.png</a> <span class=\"muted\">(image/png)</span>",
      "<li><a href=\"../media/photos/doc.pdf\">A document</a> <span class=\"muted\">(pdf)</span></li>",
      // The family's photo in the family block.
      "<h3>Media</h3>\n<ul class=\"gallery\">\n<li><figure><a href=\"../media/photos/big.png\">",
  };
  for (const char* part : shown) {
    SCOPED_TRACE(part);
    EXPECT_NE(ann.find(part), std::string::npos) << ann;
  }
}

TEST(MediaCopies, LargeImagesGetThumbnailsThatFitTheBox) {
  kfo_sandbox box;
  write_tree(box);
  run_result r = box.run(modern_run("1"));
  EXPECT_EQ(r.status, 0) << r.err;
  // The longer side shrinks to 400 and the other follows: 1000 x 500 becomes 400 x 200, and 300 x
  // 900 becomes 133 x 400, with 133.3 rounded to 133.
  EXPECT_EQ(png_size(box.read("html/media/photos/big-small.png")), std::make_pair(400u, 200u));
  EXPECT_EQ(png_size(box.read("html/media/photos/tall-small.png")), std::make_pair(133u, 400u));
  // A 40 x 30 image fits the box already, and the damaged one cannot be scaled, so neither gets a
  // second file.
  EXPECT_FALSE(box.exists("html/media/photos/small-small.png"));
  EXPECT_FALSE(box.exists("html/media/photos/corrupt-small.png"));
  // The page states the size of the thumbnail, not the 300 x 900 of the original.
  EXPECT_NE(box.read("html/d0000/I2.html").find("width=\"133\" height=\"400\""), std::string::npos);
}

// Many pages name the same files: with four workers the site, the console
// and the error file are those of one.
TEST(MediaCopies, WorkersWriteWhatOneWorkerWrites) {
  std::string gedcom = "0 HEAD\n1 GEDC\n2 VERS 5.5.1\n";
  // Forty people share two images and one missing file, so workers meet over the same names. The
  // recorded deaths keep the living rule from hiding the media.
  for (int i = 1; i <= 40; ++i)
    gedcom += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME P" + std::to_string(i) +
              " /Lee/\n1 DEAT\n2 DATE 1900\n1 OBJE\n2 FILE photos/big.png\n1 OBJE\n2 FILE photos/missing.jpg\n"
              "1 OBJE\n2 FILE photos/tall.png\n";
  gedcom += "0 TRLR\n";
  std::vector<run_result> results;
  std::vector<std::vector<std::string>> sites;
  std::vector<std::string> errors;
  for (const char* jobs : {"1", "4"}) {
    // Each number of jobs gets a new sandbox; in a shared one the second run would find the copies
    // of the first and announce less.
    kfo_sandbox box;
    write_tree(box, gedcom);
    results.push_back(box.run(modern_run(jobs)));
    EXPECT_EQ(results.back().status, 0) << results.back().err;
    // The names and bytes of the site's files, the clock's time at the foot
    // of the pages (and on the home page) aside.
    std::vector<std::string> site;
    for (const std::string& file : box.files()) {
      if (file.rfind("html/", 0) != 0 || file == "html/index.html") continue;
      std::string bytes = box.read(file);
      const std::size_t foot = bytes.find("<footer");
      // The cut runs from the footer tag to the end of its line; the rest of the page is still
      // compared.
      if (foot != std::string::npos) bytes.erase(foot, bytes.find('\n', foot) - foot);
      // The name goes in with the bytes, so a file written under another name shows up as a
      // difference. files sorts its list, which lets the two sites be compared by position.
      site.push_back(file + "\n" + bytes);
    }
    sites.push_back(site);
    errors.push_back(box.read("KFOERRS.TXT"));
  }
  EXPECT_EQ(results[0].err, results[1].err);
  EXPECT_EQ(errors[0], errors[1]);
  // An assertion, because the loop below indexes both lists by the length of the first.
  ASSERT_EQ(sites[0].size(), sites[1].size());
  for (std::size_t i = 0; i < sites[0].size(); ++i) EXPECT_EQ(sites[0][i], sites[1][i]);
  // All forty pages name the missing file, and it is still reported once, just as the shared
  // thumbnail is made once.
  EXPECT_EQ(count_of(results[1].err, "Media file 'photos/missing.jpg' not found"), 1u) << results[1].err;
  EXPECT_EQ(count_of(results[1].err, "Creating media/photos/big-small.png\n"), 1u) << results[1].err;
}

TEST(MediaCopies, ARerunKeepsCurrentCopiesAndRemovesOldOnes) {
  kfo_sandbox box;
  write_tree(box);
  ASSERT_EQ(box.run(modern_run("4")).status, 0);
  // The record lists the files of the site one to a line, with paths relative to html.
  const std::string record = box.read("html/.kinfolio-files");
  for (const char* name :
       {"media/photos/big.png\n", "media/photos/big-small.png\n", "media/Pictures/win.png\n", "media/photos/doc.pdf\n"})
    EXPECT_NE(record.find(name), std::string::npos) << name << record;
  struct stat copy_before {
  }, thumbnail_before{};
  // The change time moves whenever a file is written or its attributes are set, so equal values
  // after the second run show that the copies were left alone, not rewritten with the same bytes.
  ASSERT_EQ(::stat((box.dir() / "html/media/photos/big.png").c_str(), &copy_before), 0);
  ASSERT_EQ(::stat((box.dir() / "html/media/photos/big-small.png").c_str(), &thumbnail_before), 0);

  run_result again = box.run(modern_run("4"));
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.err.find("Creating media/"), std::string::npos) << again.err;
  EXPECT_EQ(box.read("html/.kinfolio-files"), record);
  struct stat copy_after {
  }, thumbnail_after{};
  ASSERT_EQ(::stat((box.dir() / "html/media/photos/big.png").c_str(), &copy_after), 0);
  ASSERT_EQ(::stat((box.dir() / "html/media/photos/big-small.png").c_str(), &thumbnail_after), 0);
  EXPECT_EQ(copy_after.st_ctim.tv_sec, copy_before.st_ctim.tv_sec);
  EXPECT_EQ(copy_after.st_ctim.tv_nsec, copy_before.st_ctim.tv_nsec);
  EXPECT_EQ(thumbnail_after.st_ctim.tv_nsec, thumbnail_before.st_ctim.tv_nsec);

  // A changed photo is copied again; a file no longer named goes.
  box.write("tree/photos/big.png", png_image(800, 200));
  std::string fewer = tree_gedcom;
  // Takes out the four lines of the document. The start is found by its text but the length comes
  // from the literal, so this block must stay the same as the one in tree_gedcom.
  fewer.erase(fewer.find("1 OBJE\n2 FILE photos/doc.pdf"),
              std::string("1 OBJE\n2 FILE photos/doc.pdf\n3 FORM pdf\n3 TITL A document\n").size());
  box.write("tree/family.ged", fewer);
  run_result changed = box.run(modern_run("4"));
  EXPECT_EQ(changed.status, 0) << changed.err;
  // The thumbnail follows the new photo: 800 x 200 halves to 400 x 100.
  EXPECT_EQ(png_size(box.read("html/media/photos/big-small.png")), std::make_pair(400u, 100u));
  // The copy goes from the site, while the source in the tree stays.
  EXPECT_FALSE(box.exists("html/media/photos/doc.pdf"));
  EXPECT_TRUE(box.exists("tree/photos/doc.pdf"));
}

TEST(MediaCopies, FilesInAGedzipArchiveAreCopiedAndRecorded) {
  kfo_sandbox box;
  // The first FILE line writes the space of the entry name as %20. The second is an old Windows
  // path, found in the archive by its last two parts, media/scan.png.
  const std::string gedcom =
      "0 HEAD\n0 @I1@ INDI\n1 NAME Ann /Lee/\n1 DEAT\n2 DATE 1900\n"
      "1 OBJE\n2 FILE media/photo%20one.png\n1 OBJE\n2 FILE D:\\old\\media\\scan.png\n0 TRLR\n";
  ASSERT_TRUE(kfo::testing_support::write_zip(
      (box.dir() / "family.gdz").string(),
      {{"gedcom.ged", gedcom}, {"media/photo one.png", png_image(500, 500)}, {"media/scan.png", png_image(10, 10)}}));
  run_result r = box.run(modern_run("1", "family.gdz"));
  EXPECT_EQ(r.status, 0) << r.err;
  // The first media is the folder of the site, the second belongs to the entry's own path in the
  // archive.
  EXPECT_EQ(box.read("html/media/media/photo one.png"), png_image(500, 500));
  EXPECT_EQ(png_size(box.read("html/media/media/photo one-small.png")), std::make_pair(400u, 400u));
  EXPECT_EQ(box.read("html/media/media/scan.png"), png_image(10, 10));
  // In the page's addresses the space is written %20, while the file on disk and the line in the
  // record keep it as a space.
  EXPECT_NE(box.read("html/d0000/I1.html")
                .find("<a href=\"../media/media/photo%20one.png\"><img "
                      "src=\"../media/media/photo%20one-small.png\" width=\"400\""),
            std::string::npos);
  EXPECT_NE(box.read("html/.kinfolio-files").find("media/media/photo one.png\n"), std::string::npos);
}

}  // namespace
}  // namespace kfo_test
