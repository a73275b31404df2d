/*
 * Checks the cell functions, item and record chains, shared empty records and the serial counter
 * directly, without reading GEDCOM lines. Each cell test starts from a null head pointer, which
 * the creating calls fill through their reference parameter, and an arena local to the test holds
 * what they make. Order is checked by walking the `next` links, so both a misplaced and a surplus
 * cell or item show up.
 */
#include "records.h"

#include <gtest/gtest.h>

#include <vector>

namespace kfo {
namespace {

std::vector<const tag_group*> cells_of(const tag_group* groups) {
  std::vector<const tag_group*> cells;
  for (const tag_group* cell = groups; cell != nullptr; cell = cell->next) cells.push_back(cell);
  return cells;
}

TEST(TagGroups, CellsStandInOrderOfFirstUseOnePerKey) {
  arena memory;
  tag_group* groups = nullptr;
  tag_group* sources = tag_cell(memory, groups, TAG_SOUR, KIND_SOURCE_CITATION);
  tag_group* events = category_cell(memory, groups, KIND_EVENT);
  tag_group* notes = tag_cell(memory, groups, TAG_NOTE, KIND_CROSS_REFERENCE);
  // Asking again for a key must give back the existing cell, since a second one would split the
  // owner's items between two chains.
  EXPECT_EQ(tag_cell(memory, groups, TAG_SOUR, KIND_SOURCE_CITATION), sources);
  EXPECT_EQ(category_cell(memory, groups, KIND_EVENT), events);
  EXPECT_EQ(cells_of(groups), (std::vector<const tag_group*>{sources, events, notes}));
  EXPECT_EQ(sources->tag_code, TAG_SOUR);
  EXPECT_EQ(sources->category, 0);
  EXPECT_EQ(events->tag_code, 0);
  EXPECT_EQ(events->category, KIND_EVENT);
  EXPECT_EQ(events->item_kind, KIND_EVENT);
}

TEST(TagGroups, FindsNeverCreateAndKeepTagsApartFromCategories) {
  arena memory;
  tag_group* groups = nullptr;
  EXPECT_EQ(find_tag_cell(groups, TAG_NOTE), nullptr);
  EXPECT_EQ(find_category_cell(groups, KIND_NAME), nullptr);
  tag_group* names = category_cell(memory, groups, KIND_NAME);
  EXPECT_EQ(find_tag_cell(groups, TAG_NOTE), nullptr);
  // A category cell carries tag code 0, so comparing tag codes alone would wrongly return the
  // KIND_NAME cell here.
  EXPECT_EQ(find_tag_cell(groups, 0), nullptr);
  EXPECT_EQ(find_category_cell(groups, KIND_NAME), names);
  EXPECT_EQ(find_category_cell(groups, KIND_EVENT), nullptr);
  EXPECT_EQ(cells_of(groups).size(), 1u);
}

TEST(TagGroups, ItemsKeepTheirOrderAndTheLastOne) {
  arena memory;
  tag_group* groups = nullptr;
  tag_group* cell = tag_cell(memory, groups, TAG_RIN, KIND_ATTRIBUTE);
  std::vector<attribute_structure*> items;
  for (int i = 0; i < 5; ++i) {
    items.push_back(memory.make<attribute_structure>());
    append_item(cell, items.back());
    EXPECT_EQ(cell->last_item<attribute_structure>(), items.back());
  }
  std::vector<attribute_structure*> walked;
  for (auto* item = cell->first_item<attribute_structure>(); item != nullptr; item = item->next) walked.push_back(item);
  EXPECT_EQ(walked, items);
}

// append never writes the new record's own `next`, so the records must start zeroed for the chain
// to end in nullptr.
TEST(RecordChains, AppendInOrder) {
  record_chain<family_record> chain;
  family_record a{}, b{}, c{};
  chain.append(&a);
  chain.append(&b);
  chain.append(&c);
  EXPECT_EQ(chain.first, &a);
  EXPECT_EQ(a.next, &b);
  EXPECT_EQ(b.next, &c);
  EXPECT_EQ(c.next, nullptr);
  EXPECT_EQ(chain.last, &c);
}

TEST(SharedEmptyRecord, OnePerKindAllAbsent) {
  const std::int16_t kinds[] = {KIND_INDIVIDUAL, KIND_FAMILY,     KIND_NOTE,  KIND_SOURCE,
                                KIND_SUBMITTER,  KIND_REPOSITORY, KIND_OBJECT};
  for (std::int16_t kind : kinds) {
    const void* record = shared_empty_record(kind);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(is_shared_empty_record(record));
  }
  auto* family = static_cast<const family_record*>(shared_empty_record(KIND_FAMILY));
  EXPECT_EQ(family->husband, nullptr);
  EXPECT_EQ(family->groups, nullptr);
  auto* note = static_cast<const note_structure*>(shared_empty_record(KIND_NOTE));
  EXPECT_EQ(note->serial, 0);
  EXPECT_EQ(note->groups, nullptr);
  // This record is all zero as well, so the answer must depend on the record's address and not on
  // its content.
  individual_record real{};
  EXPECT_FALSE(is_shared_empty_record(&real));
}

TEST(StructureSerials, StartAtOneAndWrapAt32Bits) {
  database db;
  EXPECT_EQ(db.next_structure_serial(), 1);
  EXPECT_EQ(db.next_structure_serial(), 2);
  // After 2147483647 comes -2147483648, so the counter has to wrap explicitly, as signed overflow
  // is undefined in C++.
  db.structure_serial = INT32_MAX;
  EXPECT_EQ(db.next_structure_serial(), INT32_MIN);
}

}  // namespace
}  // namespace kfo
