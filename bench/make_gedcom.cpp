// Writes a synthetic GEDCOM file for the scale benchmarks: individuals with
// names, events, dates, places, citations and notes; families with husband,
// wife and children; source and note records. The same arguments always
// give the same bytes (fixed-seed generator, no clock, no locale).
//
//   make_gedcom [individuals [seed]] > file.ged
//
// A million individuals (the default) make a file of about 150 MB.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// splitmix64: small, fast and the same everywhere.
class generator {
 public:
  explicit generator(std::uint64_t seed) : state_(seed) {}
  // Adds a fixed odd step to the state and mixes a copy, so a result depends only on the seed and
  // on how many numbers were drawn before it. One draw more or fewer shifts what the later draws
  // return.
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 <= result < bound
  std::uint32_t below(std::uint32_t bound) { return static_cast<std::uint32_t>(next() % bound); }
  // below(100) gives 0 to 99, so a chance of 0 never succeeds and 100 always does; either way one
  // number is drawn.
  bool percent(std::uint32_t chance) { return below(100) < chance; }

 private:
  std::uint64_t state_;
};

const char* const given_male[] = {"John",   "William", "James",  "George", "Charles", "Thomas", "Henry",    "Joseph",
                                  "Edward", "Robert",  "Johann", "Pierre", "Jan",     "Lars",   "Giovanni", "Karl"};
const char* const given_female[] = {"Mary",   "Anna",  "Elizabeth", "Margaret", "Sarah", "Catherine",
                                    "Jane",   "Ellen", "Maria",     "Johanna",  "Marie", "Ingrid",
                                    "Giulia", "Emma",  "Alice",     "Louise"};
const char* const surnames[] = {"Smith",   "Jones",     "Taylor",  "Brown",    "Williams", "Wilson",   "Johnson",
                                "Davies",  "Robinson",  "Wright",  "Thompson", "Evans",    "Walker",   "White",
                                "Roberts", "Green",     "Hall",    "Wood",     "Jackson",  "Clarke",   "Schmidt",
                                "Muller",  "Schneider", "Fischer", "Weber",    "Meyer",    "Wagner",   "Becker",
                                "Dupont",  "Martin",    "Bernard", "Dubois",   "Jansen",   "de Vries", "Bakker",
                                "Larsen",  "Hansen",    "Nielsen", "Rossi",    "Russo",    "Ferrari",  "Esposito"};
const char* const towns[] = {"Springfield", "Riverton", "Ashford", "Millbrook", "Oakham", "Fairfield",
                             "Kingston",    "Newport",  "Bristol", "Hamburg",   "Lyon",   "Utrecht",
                             "Aarhus",      "Bergen",   "Turin",   "Bremen",    "Ghent",  "Leeds"};
const char* const counties[] = {"Kent", "Essex", "York", "Holstein", "Rhone", "Zeeland", "Jutland", "Piedmont"};
const char* const countries[] = {"England", "Germany", "France", "Netherlands", "Denmark", "Norway", "Italy"};
const char* const occupations[] = {"Farmer",    "Labourer", "Weaver",  "Blacksmith", "Miller",
                                   "Carpenter", "Merchant", "Teacher", "Clerk",      "Mariner"};
const char* const months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// The array's length comes from its type, so a list can grow without a count to keep in step; a
// pointer in place of an array would not compile.
template <class T, std::size_t N>
const char* pick(generator& random, T (&names)[N]) {
  return names[random.below(static_cast<std::uint32_t>(N))];
}

// References are drawn from 1 to these counts, and main writes that many source and note records,
// so each reference finds its record. Use the constants in both places.
constexpr std::uint32_t source_count = 2000;
constexpr std::uint32_t note_record_count = 20000;

// One draw picks the form: 0 to 6 a full date, 7 an ABT year, 8 month and year, 9 the year alone.
// Days run from 1 to 28 so that they exist in every month.
void write_date(generator& random, int level, int year) {
  std::uint32_t form = random.below(10);
  if (form < 7) {
    std::printf("%d DATE %u %s %d\n", level, random.below(28) + 1, months[random.below(12)], year);
  } else if (form < 8) {
    std::printf("%d DATE ABT %d\n", level, year);
  } else if (form < 9) {
    std::printf("%d DATE %s %d\n", level, months[random.below(12)], year);
  } else {
    std::printf("%d DATE %d\n", level, year);
  }
}

void write_place(generator& random, int level) {
  std::printf("%d PLAC %s, %s, %s\n", level, pick(random, towns), pick(random, counties), pick(random, countries));
}

void write_event(generator& random, const char* tag, int year) {
  std::printf("1 %s\n", tag);
  write_date(random, 2, year);
  if (random.percent(70)) write_place(random, 2);
}

}  // namespace

int main(int argc, char** argv) {
  std::uint32_t individuals = argc > 1 ? static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 1000000;
  std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20240601;
  // Text that is not a number parses as 0 and is raised to 2 here. With 2 individuals there are no
  // families, and the loops over families do nothing.
  if (individuals < 2) individuals = 2;
  generator random(seed);
  // Static because stdout still uses the buffer when it is flushed at exit, after main has
  // returned. It has to be set before the first output.
  static char buffer[1 << 20];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);

  // Family j has husband 2j and wife 2j + 1; about seven persons in ten
  // are the child of a family of earlier-numbered persons.
  const std::uint32_t families = individuals / 3;
  // UINT32_MAX marks a person without parents, since 0 is a real family index.
  std::vector<std::uint32_t> parents(individuals, UINT32_MAX);
  std::vector<std::vector<std::uint32_t>> children(families);
  for (std::uint32_t person = 2; person < individuals; ++person) {
    // Families below person / 2 have both spouses numbered before this person: for person 7 the
    // limit is 3, and family 2 has spouses 4 and 5. That rules out cycles of ancestry. The cap at
    // families keeps the index within children.
    std::uint32_t limit = std::min(families, person / 2);
    if (limit == 0 || !random.percent(70)) continue;
    std::uint32_t family = random.below(limit);
    // Both directions are kept because the person's FAMC line and the family's CHIL line are
    // written in separate loops and must agree.
    parents[person] = family;
    children[family].push_back(person);
  }

  std::printf("0 HEAD\n1 SOUR make_gedcom\n2 VERS 1\n1 DEST ANY\n1 DATE 1 JAN 2024\n1 CHAR ANSI\n");
  std::printf("1 FILE synthetic.ged\n1 GEDC\n2 VERS 5.5\n2 FORM LINEAGE-LINKED\n1 SUBM @U1@\n");
  std::printf("0 @U1@ SUBM\n1 NAME Benchmark Generator\n");

  for (std::uint32_t person = 0; person < individuals; ++person) {
    // Even numbers are male to match the families, whose husband is person 2j.
    bool male = person % 2 == 0;
    int born = 1700 + static_cast<int>(random.below(300));
    std::printf("0 @I%u@ INDI\n", person + 1);
    std::printf("1 NAME %s /%s/\n", male ? pick(random, given_male) : pick(random, given_female),
                pick(random, surnames));
    std::printf("1 SEX %c\n", male ? 'M' : 'F');
    if (random.percent(85)) {
      write_event(random, "BIRT", born);
    } else {
      write_event(random, "CHR", born);
    }
    if (random.percent(45)) write_event(random, "DEAT", born + 20 + static_cast<int>(random.below(70)));
    if (random.percent(5)) write_event(random, "BURI", born + 20 + static_cast<int>(random.below(70)));
    if (random.percent(15)) std::printf("1 OCCU %s\n", pick(random, occupations));
    if (random.percent(12)) {
      std::printf("1 SOUR @S%u@\n2 PAGE %u\n", random.below(source_count) + 1, random.below(500) + 1);
    }
    if (random.percent(4)) std::printf("1 NOTE @N%u@\n", random.below(note_record_count) + 1);
    if (random.percent(3)) std::printf("1 NOTE Remembered as a kind neighbour.\n");
    if (parents[person] != UINT32_MAX) std::printf("1 FAMC @F%u@\n", parents[person] + 1);
    // Inverts the spouse numbering: 2j and 2j + 1 both halve to j. With 10 individuals there are 3
    // families, so persons 0 to 5 get this line and 6 to 9 do not.
    if (person / 2 < families) std::printf("1 FAMS @F%u@\n", person / 2 + 1);
  }

  for (std::uint32_t family = 0; family < families; ++family) {
    // Indexes count from 0 and identifiers from 1: family 2 is written as @F3@ with husband @I5@
    // and wife @I6@, who are persons 4 and 5.
    std::printf("0 @F%u@ FAM\n1 HUSB @I%u@\n1 WIFE @I%u@\n", family + 1, 2 * family + 1, 2 * family + 2);
    if (random.percent(75)) {
      std::printf("1 MARR\n");
      write_date(random, 2, 1720 + static_cast<int>(random.below(280)));
    }
    for (std::uint32_t child : children[family]) std::printf("1 CHIL @I%u@\n", child + 1);
  }

  for (std::uint32_t source = 0; source < source_count; ++source) {
    std::printf("0 @S%u@ SOUR\n1 TITL Parish register of %s, volume %u\n1 AUTH %s parish\n", source + 1,
                pick(random, towns), random.below(40) + 1, pick(random, towns));
    std::printf("1 PUBL Record office of %s\n", pick(random, counties));
  }
  for (std::uint32_t note = 0; note < note_record_count; ++note) {
    // The break falls inside the word "early": CONC joins its text on without a space, while CONT
    // starts a new line.
    std::printf("0 @N%u@ NOTE Family tradition holds that the %s family came from %s in the ea\n", note + 1,
                pick(random, surnames), pick(random, towns));
    std::printf("1 CONC rly years of the parish.\n1 CONT Told by a grandchild.\n");
  }
  std::printf("0 TRLR\n");
  return 0;
}
