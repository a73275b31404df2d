/*
 * Tests the chain sort, the index and output orders, the numbering, and the output sort begun
 * ahead. The order of ties is part of what is checked: small chains have their expected order
 * written out, and long ones are compared with reference_sort, a plain split and merge along the
 * links. The record tests fill a people fixture, sort its database and read the chain back as a
 * list of identifiers. The OutputOrder tests first set the global options, because the file a
 * record goes to depends on them.
 */
#include "record_sorting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "chain_sort.h"
#include "index_test_people.h"
#include "object_location.h"
#include "record_order.h"

namespace kfo {
namespace {

using index_fixtures::option_guard;
using index_fixtures::people;
using index_fixtures::xrefs;

struct item {
  int key;
  char tag;
  item* next;
};

// Links items made from "a1 b1 c2 ...": a tag letter and a key digit each.
std::vector<item> make_items(const std::string& pattern) {
  std::vector<item> items;
  // Three characters make one item: the tag, the key digit and a space. In "a3 b1" the second item
  // starts at index 3.
  for (std::size_t i = 0; i < pattern.size(); i += 3) items.push_back({pattern[i + 1] - '0', pattern[i], nullptr});
  // Linking waits until all items are in, because push_back may move them and leave earlier
  // pointers dangling. Returning the vector keeps its storage, so the links stay good.
  for (std::size_t i = 0; i + 1 < items.size(); ++i) items[i].next = &items[i + 1];
  return items;
}

std::string tags(const item* first) {
  std::string out;
  for (; first != nullptr; first = first->next) out += first->tag;
  return out;
}

// The subtraction cannot overflow, as the keys in these tests lie between 0 and 999.
int by_key(const item& a, const item& b) { return a.key - b.key; }

struct sort_case {
  const char* items;
  const char* expected;
};

TEST(SortChain, DealsAlternatelyAndPrefersTheFirstHalfOnTies) {
  // Items are dealt in turn to A and B, each half is sorted the same way, and a tie in the merge
  // goes to A. For "a2 b1 c2 d1 e2", A = a c e sorts to a e c and B = b d stays; both 1s come
  // first, which gives bdaec. For "a3 b1 c2", A = a c sorts to c a, and the merge with b gives
  // bca.
  const sort_case cases[] = {
      {"a1", "a"},
      {"a1 b1", "ab"},
      {"a1 b1 c1", "acb"},  // A = a c, B = b
      {"a1 b1 c1 d1", "acbd"},
      {"a1 b1 c1 d1 e1", "aecbd"},  // A = a c e sorts to a e c
      {"a2 b1", "ba"},
      {"a3 b1 c2", "bca"},
      {"a2 b1 c2 d1 e2", "bdaec"},  // a stable sort would give bdace
      {"a9 b8 c7 d6 e5 f4 g3 h2 i1", "ihgfedcba"},
  };
  for (const sort_case& c : cases) {
    std::vector<item> items = make_items(c.items);
    EXPECT_EQ(tags(sort_chain(&items[0], by_key)), c.expected) << c.items;
  }
}

TEST(SortChain, AnEmptyChainStaysEmpty) { EXPECT_EQ(sort_chain(static_cast<item*>(nullptr), by_key), nullptr); }

TEST(SortChain, SortsLongChainsIntoAPermutationInOrder) {
  std::vector<item> items(100003);
  std::uint32_t seed = 12345;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Unsigned arithmetic wraps around, so the sequence is well defined and the same in each run.
    seed = seed * 1103515245u + 12345u;
    items[i] = {static_cast<int>(seed >> 16) % 1000, 'x', i + 1 < items.size() ? &items[i + 1] : nullptr};
  }
  // Keys are counted up before the sort and down after it. Zeros at the end, together with the
  // element count, show that no key was lost, doubled or changed.
  std::vector<int> histogram(1000);
  for (const item& i : items) ++histogram[static_cast<std::size_t>(i.key)];
  std::size_t count = 0;
  // Below the smallest key, 0, so the first comparison passes.
  int previous = -1;
  for (const item* i = sort_chain(&items[0], by_key); i != nullptr; i = i->next) {
    ASSERT_LE(previous, i->key);
    previous = i->key;
    --histogram[static_cast<std::size_t>(i->key)];
    ++count;
  }
  EXPECT_EQ(count, items.size());
  for (int left : histogram) EXPECT_EQ(left, 0);
}

// The four steps as written, along the links: the reference that the
// array-based sort must match split for split and merge for merge.
item* reference_sort(item* first) {
  if (first == nullptr || first->next == nullptr) return first;
  item* a = nullptr;
  item* b = nullptr;
  // Each entry points to the link that the next item of that half has to fill: at first the head,
  // later the next field of the last item dealt.
  item** ends[2] = {&a, &b};
  int side = 0;
  for (item* i = first; i != nullptr;) {
    // Saved first, because the item's own link is cleared below to end its half.
    item* following = i->next;
    *ends[side] = i;
    ends[side] = &i->next;
    i->next = nullptr;
    side = 1 - side;
    i = following;
  }
  // Each level halves the chain, so the recursion stays shallow: 100000 items take 17 levels.
  a = reference_sort(a);
  b = reference_sort(b);
  item* result = nullptr;
  item** end = &result;
  while (a != nullptr || b != nullptr) {
    // Takes from b only when a is used up or its key is strictly greater, so equal keys come from
    // a. Being a reference, from moves the head of the chosen half itself when it is advanced.
    item*& from = (a == nullptr || (b != nullptr && by_key(*a, *b) > 0)) ? b : a;
    item* taken = from;
    // Has to come before the taken item's link is cleared, or the rest of that half would be lost.
    from = from->next;
    taken->next = nullptr;
    *end = taken;
    end = &taken->next;
  }
  return result;
}

TEST(SortChain, MatchesTheLinkedSplitAndMergeOnManyTies) {
  std::uint32_t seed = 7;
  for (std::size_t n : {2u, 3u, 5u, 8u, 13u, 64u, 100u, 257u, 1000u, 4099u}) {
    std::vector<item> mine(n);
    std::vector<item> theirs(n);
    for (std::size_t i = 0; i < n; ++i) {
      seed = seed * 1103515245u + 12345u;
      const int key = static_cast<int>((seed >> 16) % 4);  // few keys, long runs of ties
      // The tag wraps around for the longer chains, which does no harm, as the comparison below
      // goes by position and not by tag.
      mine[i] = {key, static_cast<char>(i), i + 1 < n ? &mine[i + 1] : nullptr};
      theirs[i] = {key, static_cast<char>(i), i + 1 < n ? &theirs[i + 1] : nullptr};
    }
    const item* x = sort_chain(&mine[0], by_key);
    const item* y = reference_sort(&theirs[0]);
    // Positions within each vector are compared, not keys: two orders that differ only among ties
    // have the same keys. The loop stops at the shorter chain, so the checks for null after it
    // catch a difference in length.
    for (; x != nullptr && y != nullptr; x = x->next, y = y->next) ASSERT_EQ(x - mine.data(), y - theirs.data()) << n;
    EXPECT_EQ(x, nullptr);
    EXPECT_EQ(y, nullptr);
  }
}

TEST(SortChainByKey, ReportsTheNewLastElement) {
  std::vector<item> items = make_items("a3 b1 c2");
  item* last = nullptr;
  item* first = sort_chain_by_key(
      &items[0], [](const item& i) { return i.key; }, [](int a, int b) { return a - b; }, &last);
  EXPECT_EQ(tags(first), "bca");
  // The item with key 3 was first and has to end up last, so a pointer left at the old tail would
  // show here.
  EXPECT_EQ(last, &items[0]);
  EXPECT_EQ(last->next, nullptr);
  // A chain of one needs no merging, yet its last element must still be reported. Since last
  // points into the other chain at this time, the check fails if it is not written.
  item single{1, 's', nullptr};
  EXPECT_EQ(sort_chain_by_key(
                &single, [](const item& i) { return i.key; }, [](int a, int b) { return a - b; }, &last),
            &single);
  EXPECT_EQ(last, &single);
}

// The halves of the upper levels sorted side by side, keys taken in
// slices: with ties everywhere, any number of threads (an odd one too)
// gives exactly the order of one thread.
TEST(SortChainByKey, ThreadsGiveTheOrderOfOneThread) {
  constexpr std::size_t count = 100000;
  // Builds the same items afresh for each call, because a sort changes the links. The order is
  // returned as positions, since pointers into one call's vector mean nothing in another's.
  auto order_with = [](int threads) {
    std::vector<item> items(count);
    std::uint32_t seed = 12345;
    for (std::size_t i = 0; i < count; ++i) {
      seed = seed * 1103515245u + 12345u;
      items[i] = {static_cast<int>(seed >> 16) % 7, 'x', i + 1 < count ? &items[i + 1] : nullptr};
    }
    item* last = nullptr;
    item* first = sort_chain_by_key(
        &items[0], [](const item& i) { return i.key; }, [](int a, int b) { return a - b; }, &last, threads);
    std::vector<std::size_t> order;
    for (const item* i = first; i != nullptr; i = i->next) order.push_back(static_cast<std::size_t>(i - &items[0]));
    EXPECT_EQ(last, &items[order.back()]);
    return order;
  };
  const std::vector<std::size_t> one = order_with(1);
  ASSERT_EQ(one.size(), count);
  for (int threads : {2, 3, 8, 15}) EXPECT_EQ(order_with(threads), one) << threads << " threads";
  // And that order is the one of the classic split and merge along the links.
  std::vector<item> linked(count);
  // The same seed and formula as in order_with give the same keys, so the positions can be
  // compared directly.
  std::uint32_t seed = 12345;
  for (std::size_t i = 0; i < count; ++i) {
    seed = seed * 1103515245u + 12345u;
    linked[i] = {static_cast<int>(seed >> 16) % 7, 'x', i + 1 < count ? &linked[i + 1] : nullptr};
  }
  std::vector<std::size_t> classic;
  for (const item* i = reference_sort(&linked[0]); i != nullptr; i = i->next)
    classic.push_back(static_cast<std::size_t>(i - &linked[0]));
  EXPECT_EQ(classic, one);
}

struct name_pair {
  const char* surname_a;
  const char* full_a;
  const char* surname_b;
  const char* full_b;
  int sign;  // of compare_for_index(a, b)
};

// Names around the sixteen bytes that a sort key carries inline.
TEST(IndexOrder, LongAndNearlyEqualNames) {
  // The surnames are 15, 16, 17 and more bytes long, so some pairs differ only behind the inline
  // part, such as the final A and B of the seventeen-byte pair. Bytes count as unsigned: 0xE9 is
  // 233 and sorts after z, which is 122, where a signed char would put it first. Equal surnames
  // leave the decision to the full name.
  const name_pair cases[] = {
      {"ABCDEFGH", "X", "ABCDEFGH", "X", 0},
      {"ABCDEFG", "X", "ABCDEFGH", "X", -1},
      {"ABCDEFGHIJKLMNOP", "X", "ABCDEFGHIJKLMNOP", "X", 0},
      {"ABCDEFGHIJKLMNO", "X", "ABCDEFGHIJKLMNOP", "X", -1},
      {"ABCDEFGHIJKLMNOPQ", "X", "ABCDEFGHIJKLMNOP", "X", 1},
      {"ABCDEFGHIJKLMNOPA", "X", "ABCDEFGHIJKLMNOPB", "X", -1},
      {"ABCDEFGHIJKLMNOPZZ", "X", "ABCDEFGHIJKLMNOPZZ", "Y", -1},
      {"ABCDEFGHIJKLMNOP\xE9", "X", "ABCDEFGHIJKLMNOPz", "X", 1},
      {"ABCDEFGH\xE9", "X", "ABCDEFGHz", "X", 1},
      {"\xE9", "X", "z", "X", 1},
      {"", "X", "A", "X", -1},
      {"SAME", "John Jacob Jingleheimer  SAME ", "SAME", "John Jacob Jingleheimer  SAME ", 0},
      {"SAME", "John Jacob Jingleheimer  SAME ", "SAME", "John Jacob Jingleheimes  SAME ", -1},
      {"SAME", "John Jacob Jingleheimer Schmidt  SAME ", "SAME", "John Jacob Jingleheimer  SAME ", 1},
  };
  people p;
  for (const name_pair& c : cases) {
    // Both persons get the same identifier, so it cannot decide where the names are equal.
    individual_record* a = p.add("I1", c.full_a, c.surname_a);
    individual_record* b = p.add("I1", c.full_b, c.surname_b);
    const int result = compare_for_index(*a, *b);
    const int reverse = compare_for_index(*b, *a);
    // Reduces the result to -1, 0 or 1, since only the sign of a comparison is promised. The
    // swapped call must give the opposite sign, or a sort could depend on which half a record was
    // dealt to.
    EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.surname_a << " / " << c.surname_b;
    EXPECT_EQ((reverse > 0) - (reverse < 0), -c.sign) << c.surname_a << " / " << c.surname_b;
  }
}

TEST(IndexOrder, OrdersBySurnameFullNameThenIdentifier) {
  people p;
  p.add("I1", "Ann  SMITH ", "SMITH");
  p.add_nameless("I2");
  p.add("I3", "Bob  ADAMS ", "ADAMS");
  p.add("I9", "John  SMITH ", "SMITH");
  p.add("I10", "John  SMITH ", "SMITH");  // "1" sorts below "9"
  p.add("I4", "Mary Ann", "");            // no surname sorts before every surname
  p.add("I5", "\xC9mile  ZOLA ", "ZOLA");
  p.add("I6", "Zed  \xC9TIENNE ", "\xC9TIENNE");  // unsigned: 0xC9 after every letter
  p.add("I7", "ann  smith ", "smith");            // small letters after capitals
  sort_index_order(p.db);
  // The expected chain runs from the empty surname over ADAMS, the three SMITH persons and ZOLA to
  // the small-letter smith, then the surname starting with 0xC9, and ends with the nameless
  // person.
  EXPECT_EQ(xrefs(p.db.individuals.first), "I4 I3 I1 I10 I9 I5 I7 I6 I2");
  EXPECT_EQ(p.db.individuals.last->xref, std::string("I2"));
  EXPECT_EQ(p.db.individuals.last->next, nullptr);
}

TEST(IndexOrder, TreatsMissingTextsAsEmpty) {
  people p;
  individual_record* a = p.add(nullptr, "X  Y ", "Y");
  individual_record* b = p.add("I1", "X  Y ", "Y");
  individual_record* c = p.add("I2", "X  Y ", "Y");
  // With the surname gone, I2 has to sort before I1 although its identifier is greater, which
  // shows that the null surname counted as empty and decided first.
  c->primary_name->surname = nullptr;
  EXPECT_LT(compare_for_index(*a, *b), 0);
  EXPECT_GT(compare_for_index(*b, *a), 0);
  EXPECT_LT(compare_for_index(*c, *b), 0);
  individual_record* n1 = p.add_nameless("I8");
  individual_record* n2 = p.add_nameless("I7");
  EXPECT_EQ(compare_for_index(*n1, *n2), 0);  // nameless persons are never told apart
  EXPECT_GT(compare_for_index(*n1, *a), 0);
  EXPECT_LT(compare_for_index(*a, *n1), 0);
}

TEST(IndexOrder, NamelessPersonsKeepTheSplitAndMergeOrder) {
  people p;
  for (const char* id : {"N1", "N2", "N3", "N4", "N5"}) p.add_nameless(id);
  sort_index_order(p.db);
  // All five tie, so only the dealing shows. A = N1 N3 N5 is split again into N1 N5 and N3 and
  // merges to N1 N5 N3; B = N2 N4 follows whole.
  EXPECT_EQ(xrefs(p.db.individuals.first), "N1 N5 N3 N2 N4");
}

TEST(IndexOrder, ChainsOfZeroAndOnePerson) {
  people none;
  sort_index_order(none.db);
  EXPECT_EQ(none.db.individuals.first, nullptr);
  EXPECT_EQ(none.db.individuals.last, nullptr);
  people one;
  individual_record* only = one.add("I1", "A  B ", "B");
  sort_index_order(one.db);
  EXPECT_EQ(one.db.individuals.first, only);
  EXPECT_EQ(one.db.individuals.last, only);
}

TEST(Numbering, IndividualsInIndexOrderAndFamiliesInReadingOrder) {
  people p;
  p.add("I1", "A  ZED ", "ZED");
  p.add("I2", "A  ABLE ", "ABLE");
  p.add_family("F2");
  p.add_family("F1");
  // Has to run before the numbering: in reading order I1 would get serial 1, while by surname ABLE
  // comes first and I2 gets it. The families are not sorted, so F2, read first, keeps 1.
  sort_index_order(p.db);
  number_individuals(p.db);
  number_families(p.db);
  std::string seen;
  for (const individual_record* i = p.db.individuals.first; i != nullptr; i = i->next)
    seen += std::string(i->xref) + "=" + std::to_string(i->serial) + " ";
  for (const family_record* f = p.db.families.first; f != nullptr; f = f->next)
    seen += std::string(f->xref) + "=" + std::to_string(f->serial) + " ";
  EXPECT_EQ(seen, "I2=1 I1=2 F2=1 F1=2 ");
}

// With no numbered directories, 10 per file and 20 individuals there are two
// files, and a stable hash is odd or even with the byte sum of an ASCII
// identifier (32749 is odd), so the file number is the parity of that sum.
class OutputOrder : public ::testing::Test {
 protected:
  // Each test of this fixture starts from these four settings; some change them again in their own
  // body.
  void SetUp() override {
    options().files_per_directory = 0;
    options().number_of_directories = 0;
    options().individuals_per_file = 10;
    options().stable_filenames = 1;
  }
  option_guard guard_;
};

TEST_F(OutputOrder, GroupsIndividualsByFileThenSerial) {
  people p;
  p.add_numbered(4);  // I1 and I3 hash even, I2 and I4 odd
  // The chain holds four persons, but the layout goes by this count: 20 persons at 10 per file
  // make two files. The bytes of "I1" add up to 73 + 49 = 122, which is even, and those of "I2" to
  // 123, so I1 lands in the first file and I2 in the second.
  p.db.individual_count = 20;
  number_individuals(p.db);
  sort_output_order_individuals(p.db);
  EXPECT_EQ(xrefs(p.db.individuals.first), "I1 I3 I2 I4");
  EXPECT_EQ(p.db.individuals.last->xref, std::string("I4"));
}

TEST_F(OutputOrder, GroupsFamiliesByFileThenSerial) {
  people p;
  // Family files are laid out by the number of persons too, not by the number of families.
  p.db.individual_count = 20;
  for (const char* id : {"F1", "F2", "F3", "F4", "F6"}) p.add_family(id);
  number_families(p.db);
  sort_output_order_families(p.db);
  // "F2" adds up to 70 + 50 = 120, so F2, F4 and F6 share the even file and come first. Within
  // each file the serials, given in reading order, decide.
  EXPECT_EQ(xrefs(p.db.families.first), "F2 F4 F6 F1 F3");
  EXPECT_EQ(p.db.families.last->xref, std::string("F3"));
}

TEST_F(OutputOrder, SerialSchemeKeepsIndexOrder) {
  options().stable_filenames = 0;
  options().individuals_per_file = 1;
  options().files_per_directory = 100;
  options().number_of_directories = 3;
  people p;
  p.add("I7", "A  DELTA ", "DELTA");
  p.add("I3", "A  ALPHA ", "ALPHA");
  p.add("I9", "A  CHARLIE ", "CHARLIE");
  p.add("I1", "A  BRAVO ", "BRAVO");
  sort_index_order(p.db);
  number_individuals(p.db);
  // Copied as text before the second sort, because that sort relinks the same chain.
  const std::string index_order = xrefs(p.db.individuals.first);
  sort_output_order_individuals(p.db);
  EXPECT_EQ(xrefs(p.db.individuals.first), index_order);
  EXPECT_EQ(index_order, "I3 I1 I9 I7");
}

TEST_F(OutputOrder, APagePerRecordLeavesTheChainsAlone) {
  options().individuals_per_file = 0;
  people p;
  p.add_numbered(5);
  // If the sort did run, the comparison answering 1 for each pair would turn F2 F1 F3 into F1 F3
  // F2, so the check below would notice.
  for (const char* id : {"F2", "F1", "F3"}) p.add_family(id);
  number_individuals(p.db);
  number_families(p.db);
  sort_output_order_individuals(p.db);
  sort_output_order_families(p.db);
  EXPECT_EQ(xrefs(p.db.individuals.first), "I1 I2 I3 I4 I5");
  EXPECT_EQ(xrefs(p.db.families.first), "F2 F1 F3");
}

TEST_F(OutputOrder, ComparisonsAndFileTests) {
  people p;
  individual_record* i1 = p.add("I1", "A  B ", "B");
  individual_record* i2 = p.add("I2", "A  B ", "B");
  individual_record* i3 = p.add("I3", "A  B ", "B");
  family_record* f1 = p.add_family("F1");
  family_record* f3 = p.add_family("F3");
  family_record* f2 = p.add_family("F2");
  // The serials run against the file order: I2 has the lowest one but belongs to the odd file, so
  // it must still come after I1 and I3.
  i1->serial = 5;
  i3->serial = 2;
  i2->serial = 1;
  f1->serial = 1;
  f3->serial = 2;
  f2->serial = 3;
  EXPECT_EQ(same_individual_file(*i1, *i3, 20), 0);
  EXPECT_LT(same_individual_file(*i1, *i2, 20), 0);
  EXPECT_GT(compare_for_output(*i1, *i3, 20), 0);  // same file: by serial
  EXPECT_LT(compare_for_output(*i3, *i1, 20), 0);
  EXPECT_LT(compare_for_output(*i3, *i2, 20), 0);  // file first, serial second
  EXPECT_EQ(compare_for_output(*i1, *i1, 20), 0);
  EXPECT_EQ(same_family_file(*f1, *f3, 20), 0);
  EXPECT_GT(same_family_file(*f1, *f2, 20), 0);
  EXPECT_LT(compare_families_for_output(*f1, *f3, 20), 0);
  EXPECT_GT(compare_families_for_output(*f1, *f2, 20), 0);

  options().individuals_per_file = 0;  // every record a file of its own
  // Even a record compared with itself gives 1 in this layout, so the result cannot serve as a
  // test for identity.
  EXPECT_EQ(same_individual_file(*i1, *i1, 20), 1);
  EXPECT_EQ(compare_for_output(*i1, *i1, 20), 1);
  EXPECT_EQ(same_family_file(*f1, *f1, 20), 1);
  EXPECT_EQ(compare_families_for_output(*f1, *f1, 20), 1);
}

TEST_F(OutputOrder, DefaultLayoutSortsByDirectoryThenFile) {
  options().files_per_directory = 100;
  options().number_of_directories = 3;
  people p;
  p.add_numbered(3000);
  number_individuals(p.db);
  sort_output_order_individuals(p.db);
  std::int32_t count = 0;
  const individual_record* previous = nullptr;
  for (const individual_record* i = p.db.individuals.first; i != nullptr; i = i->next, ++count) {
    if (previous != nullptr) {
      // The places are asked from object_location directly, so the chain is checked against the
      // layout itself and not against the comparison that sorted it.
      const object_place a = object_location(previous->xref, previous->serial, 3000);
      const object_place b = object_location(i->xref, i->serial, 3000);
      // Neighbours must rise strictly by directory, then file, then serial. Equality in all three
      // fails as well, since serials are unique.
      ASSERT_TRUE(
          a.directory < b.directory ||
          (a.directory == b.directory && (a.file < b.file || (a.file == b.file && previous->serial < i->serial))))
          << previous->xref << " " << i->xref;
    }
    previous = i;
  }
  EXPECT_EQ(count, 3000);
  EXPECT_EQ(p.db.individuals.last, previous);
}

// The sort begun ahead ends in the order of a sort run at finish(), also
// when the chain is walked and cut meanwhile (as pages do) or a layout
// setting changes between the two.
TEST_F(OutputOrder, SortedAheadEndsAsTheSortAtFinish) {
  struct layout_case {
    const char* name;
    std::int32_t per_file, per_directory, directories;
    std::int16_t stable;
    std::int32_t per_file_at_finish;  // the setting when finish() runs
    int threads;
  };
  // The third case makes finish() throw away the early order and sort again, and the fourth starts
  // no thread at all. Both must end like the others.
  const layout_case cases[] = {
      {"stable names, 10 per file", 10, 0, 0, 1, 10, 4},
      {"numbered directories", 7, 100, 30, 0, 7, 4},
      {"setting changed before finish", 10, 0, 0, 1, 3, 4},
      {"one thread", 10, 100, 30, 1, 10, 1},
  };
  constexpr int persons = 40000;  // enough for the sort to take threads
  for (const layout_case& c : cases) {
    SCOPED_TRACE(c.name);
    options().individuals_per_file = c.per_file;
    options().files_per_directory = c.per_directory;
    options().number_of_directories = c.directories;
    options().stable_filenames = c.stable;
    people ahead;
    people plain;
    for (people* p : {&ahead, &plain}) {
      p->add_numbered(persons);
      // Families are read from F40000 downwards in steps of 3, so their identifiers fall while
      // their serials rise.
      for (int n = persons; n > 0; n -= 3) p->add_family(("F" + std::to_string(n)).c_str());
      p->db.individual_count = persons;
      number_individuals(p->db);
      number_families(p->db);
    }
    output_sort_ahead individuals = output_sort_ahead::individuals(ahead.db, c.threads);
    output_sort_ahead families = output_sort_ahead::families(ahead.db, c.threads);
    // Holds in the case of one thread too, where begun() only means that finish() still has work
    // to do.
    ASSERT_TRUE(individuals.begun());
    // Pages walk the chain and cut it behind their last record for a while.
    std::int32_t walked = 0;
    for (individual_record* i = ahead.db.individuals.first; i != nullptr; i = i->next) {
      ++walked;
      if (walked % 1000 != 0) continue;
      individual_record* after = i->next;
      // The link is cut and restored while the sort may be running, 40 times over the chain, so a
      // sorter that followed the links could stop short. It has to work from the records collected
      // at the start.
      i->next = nullptr;
      i->next = after;
    }
    EXPECT_EQ(walked, persons);
    // Set before both finish() and the plain sorts, so the two databases are ordered by the same
    // settings.
    options().individuals_per_file = c.per_file_at_finish;
    individuals.finish();
    families.finish();
    EXPECT_FALSE(individuals.begun());
    sort_output_order_individuals(plain.db);
    sort_output_order_families(plain.db);
    EXPECT_EQ(xrefs(ahead.db.individuals.first), xrefs(plain.db.individuals.first));
    EXPECT_STREQ(ahead.db.individuals.last->xref, plain.db.individuals.last->xref);
    EXPECT_EQ(ahead.db.individuals.last->next, nullptr);
    EXPECT_EQ(xrefs(ahead.db.families.first), xrefs(plain.db.families.first));
    EXPECT_STREQ(ahead.db.families.last->xref, plain.db.families.last->xref);
  }
}

// Sorting and numbering in one pass gives the chain and the serials of the
// two steps, with ties (many persons of few names) and in threads.
TEST(IndexOrder, SortAndNumberInOnePassMatchesTheTwoSteps) {
  people one_pass;
  people two_steps;
  constexpr int persons = 40000;
  for (people* p : {&one_pass, &two_steps})
    for (int n = 0; n < persons; ++n) {
      // 97 surnames and 13 given names make 1261 full names for 40000 persons, about 31 persons
      // each, and the identifier settles those ties. The largest product, 39999 * 7919 =
      // 316752081, still fits an int.
      const std::string surname = "S" + std::to_string(n * 7919 % 97);
      const std::string given = "G" + std::to_string(n * 31 % 13);
      p->add(("I" + std::to_string(n)).c_str(), (given + "  " + surname + " ").c_str(), surname.c_str());
    }
  sort_and_number_individuals(one_pass.db, 4);
  sort_index_order(two_steps.db, 4);
  number_individuals(two_steps.db);
  EXPECT_EQ(xrefs(one_pass.db.individuals.first), xrefs(two_steps.db.individuals.first));
  std::int32_t expected = 0;
  for (const individual_record* i = one_pass.db.individuals.first; i != nullptr; i = i->next) {
    // Serials must rise by one from 1 along the chain, and the final count shows that no person
    // was dropped.
    ASSERT_EQ(i->serial, ++expected) << i->xref;
    if (i->next == nullptr) {
      EXPECT_EQ(one_pass.db.individuals.last, i);
    }
  }
  EXPECT_EQ(expected, persons);
}

}  // namespace
}  // namespace kfo
