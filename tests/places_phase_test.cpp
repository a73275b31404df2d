// The places phase as any output program gets it: do_places for the root
// and then every place, the page names, the links to places from events,
// and none of it for a program without do_places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kfo_runner.h"

namespace {

using kfo_test::kfo_sandbox;

constexpr const char* places_file =
    "0 HEAD\n1 CHAR ANSI\n"
    "0 @I1@ INDI\n1 NAME Ann /Lee/\n1 BIRT\n2 DATE 1850\n2 PLAC Dover, Kent, England\n"
    "1 DEAT\n2 PLAC Paris, France\n"
    "0 @I2@ INDI\n1 NAME Kid /Lee/\n1 NOTE !LIVING\n1 BIRT\n2 PLAC Hidden, Kent, England\n"
    "0 TRLR\n";

// One line per call: the place (or "root"), its parent and the link back
// to the index; each event of a person with the link of its place.
constexpr const char* places_program =
    "define do_initialize { set GENERATE_MUSTRA to 0 set FILENAME_TEMPLATE to \"%s.html\" }\n"
    "define do_places p local e {\n"
    "  if p.parent then\n"
    "    print p.number \" \" p.fullname \" in \" p.parent.number \" \" p.count \"/\" p.total \" \" PLACES_URL ;\n"
    "    for e in p.events do print \" \" e.record.xref \" \" e.fact.tagcode \" \" e.date.value ; end\n"
    "  else\n"
    "    print \"root \" p.total \" \" p.url ;\n"
    "  end\n"
    "}\n"
    "define do_individuals i local e {\n"
    "  for e in i.events do print e.tagcode \" \" e.place.url ; end\n"
    "}\n";

class PlacesPhase : public ::testing::Test {
 protected:
  void SetUp() override {
    box.write("places.ged", places_file);
    box.write("places.tpl", places_program);
  }

  kfo_sandbox box;
};

struct layout_case {
  std::vector<std::string> settings;
  std::string dover_page;  // the page of place 3
  std::string up;          // from a place page back to the top
};

TEST_F(PlacesPhase, RootThenEveryPlaceInTheirOrder) {
  const layout_case cases[] = {
      {{}, "html/p0000/place3.html", "../"},
      {{"-D", "FILES_PER_DIRECTORY=0"}, "html/place3.html", ""},
  };
  for (const layout_case& c : cases) {
    SCOPED_TRACE(c.dover_page);
    std::vector<std::string> args = {"-D", "OUTPUT_PROGRAM=\"places.tpl\"", "-D", "INDIVIDUALS_PER_FILE=0"};
    args.insert(args.end(), c.settings.begin(), c.settings.end());
    args.push_back("places.ged");
    const auto run = box.run(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(box.read("html/places.html"), "root 2 places.html\n");
    EXPECT_EQ(box.read(c.dover_page), "3 Dover, Kent, England in 2 1/1 " + c.up + "places.html\n I1 BIRT 1850\n");
    const std::string france = c.up.empty() ? "html/place4.html" : "html/p0000/place4.html";
    EXPECT_EQ(box.read(france), "4 France in 0 0/1 " + c.up + "places.html\n");
    // England, Kent, Dover, France, Paris: the living child's place is none.
    for (const std::string& file : box.files()) EXPECT_EQ(file.find("place6"), std::string::npos) << file;
    const std::string from_person = c.up.empty() ? "" : "../p0000/";
    EXPECT_EQ(box.read(c.up.empty() ? "html/I1.html" : "html/d0000/I1.html"),
              "BIRT " + from_person + "place3.html\nDEAT " + from_person + "place5.html\n");
    EXPECT_EQ(box.read(c.up.empty() ? "html/I2.html" : "html/d0000/I2.html"), "BIRT \n");
  }
}

TEST_F(PlacesPhase, ProgramWithoutDoPlacesHasNone) {
  box.write("plain.tpl",
            "define do_initialize { set GENERATE_MUSTRA to 0 }\n"
            "define do_individuals i local e {\n"
            "  for e in i.events do print e.tagcode \"[\" e.place.url \"]\" ; end\n"
            "}\n");
  const auto run = box.run({"-D", "OUTPUT_PROGRAM=\"plain.tpl\"", "-D", "INDIVIDUALS_PER_FILE=0", "places.ged"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err.find("places"), std::string::npos) << run.err;
  for (const std::string& file : box.files()) {
    if (file.rfind("html/", 0) != 0) continue;
    EXPECT_EQ(file.find("place"), std::string::npos) << file;
    EXPECT_EQ(file.find("leaflet"), std::string::npos) << file;
  }
  EXPECT_EQ(box.read("html/d0000/I1.htm"), "BIRT[]\nDEAT[]\n");
}

}  // namespace
