/*
 * Finds the file behind each media reference, gives it a name in the site, and copies it there
 * once for all processes of a run. resolve() turns a reference into indexes of entries_ and
 * remembers the answer by serial; use() takes the entry's lock, calls make() if nobody has done
 * the work, and reports from the recorded state. prepare() has to run before the workers are
 * forked, because only the states it maps are shared; an entry found later gets a state of this
 * process alone and no lock.
 */
#include "site_media.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "bytes.h"
#include "image_probe.h"
#include "media_lookup.h"
#include "reporter.h"

namespace kfo {

namespace {

// Files that need their locks at the same time seldom share one.
constexpr std::size_t lock_stripes = 64;

struct image_format {
  std::string_view ending;       // of the reference, in small letters
  const char* thumbnail_ending;  // the thumbnail's format
};
// The formats shown as images; GIF thumbnails are PNG files.
constexpr image_format image_formats[] = {
    {"jpg", ".jpg"}, {"jpeg", ".jpg"}, {"png", ".png"}, {"gif", ".png"}, {"webp", ".webp"},
};

// The ending of the last component, without its dot; empty when none.
std::string_view ending_of(std::string_view name) {
  const std::size_t slash = name.rfind('/');
  const std::size_t dot = name.rfind('.');
  // In "a.b/c" the last dot (position 1) stands before the last slash (position 3): it belongs to
  // the folder, so the name has no ending.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  return name.substr(dot + 1);
}

// Null means the file is not treated as an image: add_entry() then leaves thumbnail_name empty,
// and make() skips the probing. "b.JPG" gives ".jpg", since case is ignored. The pointer is to a
// literal, so an entry may keep it.
const char* thumbnail_ending_of(std::string_view name) {
  const std::string_view ending = ending_of(name);
  for (const image_format& format : image_formats)
    if (equals_ignoring_case(format.ending, ending)) return format.thumbnail_ending;
  return nullptr;
}

// "a/b.jpg" with "-2" -> "a/b-2.jpg".
std::string with_suffix(const std::string& name, const std::string& suffix, const char* new_ending = nullptr) {
  const std::string_view ending = ending_of(name);
  // The extra 1 is the dot: "media/b.jpg" has 11 characters, its ending 3, so the stem is the
  // first 7, "media/b".
  std::string stem = ending.empty() ? name : name.substr(0, name.size() - ending.size() - 1);
  std::string out = stem + suffix;
  if (new_ending != nullptr)
    out += new_ending;
  else if (!ending.empty())
    out += "." + std::string(ending);
  return out;
}

// A bare name gives "." and a file in the root gives "/", where cutting at the slash would leave
// an empty string.
std::string folder_of(const std::string& file_name) {
  const std::size_t slash = file_name.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return file_name.substr(0, slash);
}

// Null stands for an entry that only this process knows. After EOWNERDEAD the mutex must be marked
// consistent before it is unlocked, or it becomes unusable for everyone.
void lock(pthread_mutex_t* mutex) {
  if (mutex == nullptr) return;
  // A worker that died while it held the lock leaves its entry undone:
  // the next one does the work again.
  if (pthread_mutex_lock(mutex) == EOWNERDEAD) pthread_mutex_consistent(mutex);
}

void unlock(pthread_mutex_t* mutex) {
  if (mutex != nullptr) pthread_mutex_unlock(mutex);
}

}  // namespace

// Unmaps the memory for this process only; others that inherited the mapping keep theirs.
site_media::~site_media() {
  if (shared_ != nullptr) ::munmap(shared_, shared_size_);
}

// Inputs and entries hold plain pointers to the archives. They stay valid while archives_ grows,
// because only the unique_ptr moves, not the archive.
void site_media::add_archive(std::unique_ptr<zip_archive> archive) { archives_.push_back(std::move(archive)); }

void site_media::add_input(std::int16_t origin, const std::string& file_name, bool from_archive) {
  if (origin < 0) return;
  // Origins may come in any order: origin 2 given first makes three inputs, and those not yet
  // filled have no folder and no archive, which find() passes over.
  if (inputs_.size() <= static_cast<std::size_t>(origin)) inputs_.resize(static_cast<std::size_t>(origin) + 1);
  input& in = inputs_[static_cast<std::size_t>(origin)];
  in.folder = real_folder(folder_of(file_name)).value_or(std::string());
  in.archive = from_archive && !archives_.empty() ? archives_.back().get() : nullptr;
}

// On failure the media folder becomes empty, even if one was set before, and find() then leaves
// out that step.
bool site_media::set_media_folder(const std::string& folder) {
  std::optional<std::string> real = real_folder(folder);
  media_folder_ = real.value_or(std::string());
  return real.has_value();
}

std::optional<std::string> site_media::archive_path(std::string_view reference) const {
  if (reference.empty()) return std::nullopt;
  const std::string decoded = percent_decoded(reference);
  // Both forms are tried in one archive before the next is opened to the search, so a decoded
  // match in the first archive wins over an exact one in the second.
  for (const auto& archive : archives_) {
    std::optional<std::uint64_t> index = archive->find(reference);
    if (!index && decoded != reference) index = archive->find(decoded);
    if (index) return archive->name_of(*index);
  }
  return std::nullopt;
}

// --- Looking up -------------------------------------------------------------

// Beside the GEDCOM file (a relative reference only), inside its archive,
// then below the media folder by the reference's last components; the
// reference as written first, then with its escapes decoded.
std::optional<site_media::entry> site_media::find(const media_file& file, outcome& result) const {
  result = outcome::not_found;
  if (file.file == nullptr) return std::nullopt;
  const std::string written(file.file);
  const std::string decoded = percent_decoded(written);
  const input* in = file.origin >= 0 && static_cast<std::size_t>(file.origin) < inputs_.size()
                        ? &inputs_[static_cast<std::size_t>(file.origin)]
                        : nullptr;
  // Set by the folder searches and kept over both rounds; it turns not_found into refused only if
  // neither form of the reference leads to a file.
  bool escaped = false;
  for (const std::string* reference : {&written, &decoded}) {
    if (reference == &decoded && decoded == written) break;
    const media_reference parts = split_media_reference(*reference);
    // Refusal ends the search at once, also when it is the decoded form that is refused after the
    // written one was merely not found.
    if (parts.refused) {
      result = outcome::refused;
      return std::nullopt;
    }
    std::optional<found_media> found;
    if (in != nullptr && !in->folder.empty() && !parts.absolute)
      found = find_below(in->folder, joined_components(parts.components, 0), escaped);
    if (!found && in != nullptr && in->archive != nullptr) {
      // Drops leading components one at a time: for "a/b/c.jpg" it asks for "a/b/c.jpg", "b/c.jpg"
      // and "c.jpg", so the longest name that the archive holds wins.
      for (std::size_t first = 0; first < parts.components.size(); ++first) {
        const std::string name = joined_components(parts.components, first);
        std::optional<std::uint64_t> index = in->archive->find(name);
        if (!index) continue;
        entry e;
        e.archive = in->archive;
        e.index = *index;
        std::uint64_t size = 0;
        std::int64_t time = 0;
        if (!in->archive->facts(*index, size, time)) continue;
        e.size = static_cast<std::int64_t>(size);
        e.time.tv_sec = static_cast<time_t>(time);
        // Only the part that matched is kept; add_entry() puts the media directory in front of it.
        e.site_name = name;
        result = outcome::copied;
        return e;
      }
    }
    if (!found && !media_folder_.empty()) found = find_trailing_below(media_folder_, parts.components, escaped);
    if (found) {
      struct stat facts {};
      // A file that vanished since the search counts as not found in this form; the decoded form
      // still gets its turn.
      if (::stat(found->real_path.c_str(), &facts) != 0) continue;
      entry e;
      e.real_path = std::move(found->real_path);
      e.size = facts.st_size;
      e.time = facts.st_mtim;
      e.site_name = std::move(found->relative);
      result = outcome::copied;
      return e;
    }
  }
  if (escaped) result = outcome::refused;
  return std::nullopt;
}

// A name of the site that no other media file has; `wanted` when free.
std::string site_media::free_name(const std::string& wanted) {
  std::string name = wanted;
  for (int n = 2; taken_names_.count(name) != 0; ++n) name = with_suffix(wanted, format("-%d", n));
  taken_names_.emplace(name, true);
  return name;
}

// One source has one entry: a known key gives the old index and drops `found`. Entries are only
// appended, so an index stays good for the whole run. Without `with_image` the entry keeps its
// archive name as the site name.
std::int32_t site_media::add_entry(entry found, const std::string& key, bool with_image) {
  auto known = entry_of_source_.find(key);
  if (known != entry_of_source_.end()) return known->second;
  if (with_image) {
    found.site_name = free_name(std::string(media_directory) + "/" + found.site_name);
    found.thumbnail_ending = thumbnail_ending_of(found.site_name);
    // The thumbnail's name is derived from the final site name: "media/a.gif" gets
    // "media/a-small.png". It goes through free_name() too, so no other media copy can take it.
    if (found.thumbnail_ending != nullptr)
      found.thumbnail_name = free_name(with_suffix(found.site_name, "-small", found.thumbnail_ending));
  }
  const auto index = static_cast<std::int32_t>(entries_.size());
  entries_.push_back(std::move(found));
  entry_of_source_.emplace(key, index);
  return index;
}

// Each answer is worked out once, including "not found". The reference returned points into
// answers_, so a later call with a higher serial may leave it dangling.
const site_media::answer& site_media::resolve(const media_file& file) {
  const auto serial = static_cast<std::size_t>(file.serial < 0 ? 0 : file.serial);
  if (answers_.size() <= serial) answers_.resize(serial + 1);
  answer& a = answers_[serial];
  if (a.resolved) return a;
  a.resolved = true;
  std::optional<entry> found = find(file, a.copy_result);
  if (found) {
    // The key is what the file really is, archive and index or real path, so references spelled
    // differently share one copy. The "copy " in front keeps it apart from the extraction of the
    // same archive entry, which has another site name.
    const std::string source = found->archive != nullptr ? format("a%p:%llu", static_cast<const void*>(found->archive),
                                                                  static_cast<unsigned long long>(found->index))
                                                         : "f" + found->real_path;
    a.copy_entry = add_entry(*found, "copy " + source, true);
  }
  // EXTRACT: any archive of the run, under the entry's own name.
  if (file.file != nullptr) {
    const std::string decoded = percent_decoded(file.file);
    for (const auto& archive : archives_) {
      std::optional<std::uint64_t> index = archive->find(file.file);
      if (!index && decoded != file.file) index = archive->find(decoded);
      if (!index) continue;
      entry e;
      e.archive = archive.get();
      e.index = *index;
      e.site_name = archive->name_of(*index);
      std::uint64_t size = 0;
      std::int64_t time = 0;
      // Unlike in find(), missing facts do not end the search here: the size stays -1 and the time
      // zero.
      if (archive->facts(*index, size, time)) {
        e.size = static_cast<std::int64_t>(size);
        e.time.tv_sec = static_cast<time_t>(time);
      }
      // The name comes from the archive and is used below the current directory, so it is checked
      // before it becomes an entry. When refused, extract_entry stays -1 and use() copies nothing.
      if (!is_plain_relative_path(e.site_name)) {
        a.extract_result = outcome::refused;
      } else {
        a.extract_result = outcome::copied;
        const std::string key = "extract " + e.site_name;
        a.extract_entry = add_entry(std::move(e), key, false);
      }
      break;
    }
  }
  return a;
}

// All files are resolved first because the number of entries fixes the size of the mapping. A
// second call resolves new files but maps nothing more; their states are local.
void site_media::prepare(const std::vector<media_file*>& files) {
  for (const media_file* file : files) resolve(*file);
  if (shared_ != nullptr || entries_.empty()) return;
  // The lock stripes come first, then one entry_state for each entry; state_of() and lock_of()
  // rely on this layout.
  const std::size_t size = lock_stripes * sizeof(pthread_mutex_t) + entries_.size() * sizeof(entry_state);
  // Anonymous memory starts as zeros, so `done` is 0 in each state without further setup.
  // MAP_SHARED lets forked workers see each other's writes; a private mapping would have every
  // worker copy for itself.
  void* memory = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (memory == MAP_FAILED) return;  // each process then works alone
  auto* locks = static_cast<pthread_mutex_t*>(memory);
  pthread_mutexattr_t shared_lock;
  pthread_mutexattr_init(&shared_lock);
  // A mutex is by default for the threads of one process only. Robust means that the death of a
  // holder wakes a waiter with EOWNERDEAD, which lock() handles, instead of leaving it waiting
  // forever.
  pthread_mutexattr_setpshared(&shared_lock, PTHREAD_PROCESS_SHARED);
  pthread_mutexattr_setrobust(&shared_lock, PTHREAD_MUTEX_ROBUST);
  for (std::size_t i = 0; i < lock_stripes; ++i) pthread_mutex_init(&locks[i], &shared_lock);
  pthread_mutexattr_destroy(&shared_lock);
  shared_ = memory;
  shared_size_ = size;
  // The border between shared and local states: entries added from now on have an index at or
  // above it. It stays 0 when nothing was mapped.
  shared_entries_ = entries_.size();
}

// --- Copying ----------------------------------------------------------------

site_media::entry_state& site_media::state_of(std::int32_t index) {
  const auto i = static_cast<std::size_t>(index);
  if (i < shared_entries_) {
    auto* states = reinterpret_cast<entry_state*>(static_cast<char*>(shared_) + lock_stripes * sizeof(pthread_mutex_t));
    return states[i];
  }
  while (local_states_.size() <= i - shared_entries_) local_states_.push_back(entry_state{});
  return local_states_[i - shared_entries_];
}

pthread_mutex_t* site_media::lock_of(std::int32_t index) {
  const auto i = static_cast<std::size_t>(index);
  if (i >= shared_entries_) return nullptr;
  // Entries 6 and 70 share stripe 6, so one may wait for the other without need. A process holds
  // at most one stripe at a time, so sharing cannot make a deadlock.
  return static_cast<pthread_mutex_t*>(shared_) + i % lock_stripes;
}

// The bytes of the file into a new file of the site; a file that could
// not be read whole is removed again (a part of a file is no file).
bool site_media::write_copy(const entry& file, page_opener& pages) const {
  std::unique_ptr<zip_archive::entry> zipped;
  int fd = -1;
  if (file.archive != nullptr) {
    zipped = file.archive->open_entry(file.index);
    if (zipped == nullptr) return false;
  } else {
    // The real path has no link in it; O_NONBLOCK keeps a FIFO put there
    // since from blocking the run, and fstat refuses it.
    fd = ::open(file.real_path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat kind {};
    if (fd < 0) return false;
    if (::fstat(fd, &kind) != 0 || !S_ISREG(kind.st_mode)) {
      ::close(fd);
      return false;
    }
  }
  // Makes each parent from the top down: for "media/a/b.jpg" first "media", then "media/a".
  for (std::size_t slash = file.site_name.find('/'); slash != std::string::npos;
       slash = file.site_name.find('/', slash + 1))
    pages.make_directory(file.site_name.substr(0, slash));
  output_sink sink = pages.create(file.site_name, page_opener::content::copied);
  bool whole = sink.is_open();
  char block[64 * 1024];
  while (whole) {
    const std::ptrdiff_t n = zipped != nullptr ? zipped->read(block, sizeof block) : ::read(fd, block, sizeof block);
    // A signal may interrupt read() before any byte came; that is no failure. errno says nothing
    // about an archive's read, hence the check for `zipped`.
    if (n < 0 && zipped == nullptr && errno == EINTR) continue;
    if (n < 0) whole = false;
    if (n <= 0) break;
    sink.write(std::string_view(block, static_cast<std::size_t>(n)));
  }
  if (fd >= 0) ::close(fd);
  if (!sink.is_open()) return false;
  // Buffered bytes may fail to reach the disk only now; flushing before the close lets such a
  // failure count against the copy.
  if (sink.file() != nullptr && std::fflush(sink.file()) != 0) whole = false;
  pages.close(sink, file.site_name);
  if (!whole) {
    pages.discard(file.site_name);
    return false;
  }
  // Done after the close, since writing would change the time again. A later run compares this
  // time with the source's in make().
  pages.set_time(file.site_name, file.time);
  return true;
}

// Probes the copy in the site, not the source, so it may run only after the copy is in place, as
// make() sees to.
void site_media::write_thumbnail(const entry& file, entry_state& state, page_opener& pages) const {
  if (pages.is_current(file.thumbnail_name, -1, file.time)) {
    // Made by an earlier run from the same file: only the size is read.
    const image_facts facts = probe_image(file.site_name, nullptr);
    state.image = facts.readable ? image_state::image : image_state::unreadable;
    state.width = facts.width;
    state.height = facts.height;
    if (facts.readable) pages.written(file.thumbnail_name);
    state.thumbnail_written = facts.readable;
    return;
  }
  const image_facts facts = probe_image(file.site_name, file.thumbnail_ending);
  state.width = facts.width;
  state.height = facts.height;
  const bool thumbnail_wanted = facts.readable && needs_thumbnail(facts.width, facts.height);
  // An image that is large enough to need a thumbnail but gave none counts as unreadable, though
  // its size was read.
  if (!facts.readable || (thumbnail_wanted && facts.thumbnail.empty())) {
    state.image = image_state::unreadable;
    return;
  }
  state.image = image_state::image;
  if (!thumbnail_wanted) return;
  output_sink sink = pages.create(file.thumbnail_name, page_opener::content::copied);
  // Without its thumbnail the image still counts as an image; use() then leaves thumbnail_name
  // empty.
  if (!sink.is_open()) return;
  sink.write(facts.thumbnail);
  pages.close(sink, file.thumbnail_name);
  pages.set_time(file.thumbnail_name, file.time);
  state.thumbnail_written = 1;
}

// The first process to need the file does this, holding its lock; what it
// reports is kept in the shared state for every page that names the file.
void site_media::make(const entry& file, entry_state& state, page_opener& pages) const {
  // The recorder in use is put aside and set back afterwards, so that the events of this work land
  // in `told` and not in the record of whichever page came first.
  std::string* recording = report().recording();
  std::string told;
  report().record_into(&told);
  if (pages.is_current(file.site_name, file.size, file.time)) {
    pages.written(file.site_name);
    state.result = outcome::copied;
  } else {
    state.result = write_copy(file, pages) ? outcome::copied : outcome::failed;
  }
  if (state.result == outcome::copied && !file.thumbnail_name.empty()) write_thumbnail(file, state, pages);
  report().record_into(recording);
  // A record cut short is replayed up to its last whole event.
  state.events_length = static_cast<std::uint32_t>(std::min(told.size(), sizeof state.events));
  std::memcpy(state.events, told.data(), state.events_length);
  // Set last: a worker that dies earlier leaves 0, and the next holder of the lock starts over.
  state.done = 1;
}

// A negative index means there is nothing to copy; the caller's outcome and key go back as they
// are.
site_media::copy site_media::use(std::int32_t index, outcome unresolved, const std::string& key, page_opener& pages) {
  copy told;
  told.result = unresolved;
  told.key = key;
  if (index < 0) return told;
  const entry& file = entries_[static_cast<std::size_t>(index)];
  entry_state& shared = state_of(index);
  pthread_mutex_t* mutex = lock_of(index);
  lock(mutex);
  if (shared.done == 0) make(file, shared, pages);
  // Copied under the lock, so that the rest can run after it is released.
  const entry_state state = shared;
  unlock(mutex);
  told.result = state.result;
  told.site_name = file.site_name;
  told.events.assign(state.events, state.events_length);
  // Named after the file and no longer after the reference, so references that share a file also
  // share a key and its events are told once.
  told.key = "media " + file.site_name;
  if (state.result != outcome::copied) return told;
  // The record of this process (or of the page, in a worker) holds the
  // files whoever made them.
  pages.written(file.site_name);
  told.image = state.image;
  told.width = state.width;
  told.height = state.height;
  if (state.image == image_state::image && needs_thumbnail(state.width, state.height) && state.thumbnail_written) {
    pages.written(file.thumbnail_name);
    told.thumbnail_name = file.thumbnail_name;
    thumbnail_size(state.width, state.height, told.thumb_width, told.thumb_height);
  }
  return told;
}

site_media::copy site_media::copy_into_site(const media_file& file, page_opener& pages) {
  const answer& a = resolve(file);
  // The origin is part of the key because the same relative reference can mean different files
  // beside different GEDCOM files. This key lasts only when no entry was found.
  return use(a.copy_entry, a.copy_result, format("media %d %s", file.origin, file.file != nullptr ? file.file : ""),
             pages);
}

site_media::copy site_media::extract(const media_file& file, page_opener& pages) {
  const answer& a = resolve(file);
  copy result =
      use(a.extract_entry, a.extract_result, format("extract %s", file.file != nullptr ? file.file : ""), pages);
  // use() had no entry to take a name from, so the archive's name is looked up again for the
  // message. file.file is not null here: resolve() refuses an extraction only for a reference it
  // found.
  if (a.extract_result == outcome::refused) result.site_name = archive_path(file.file).value_or("");
  return result;
}

site_media& run_media() {
  static site_media media;
  return media;
}

}  // namespace kfo
