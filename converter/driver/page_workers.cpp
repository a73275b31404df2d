#include "page_workers.h"

#include <poll.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "reporter.h"

namespace kfo {

namespace {

// In memory that every worker shares with the converter.
struct shared_claims {
  // The first page that no worker has claimed yet.
  std::atomic<std::int32_t> next{0};
  // No page after this one is begun: the first page that ended the run.
  std::atomic<std::int32_t> last_wanted{std::numeric_limits<std::int32_t>::max()};
};
static_assert(std::atomic<std::int32_t>::is_always_lock_free, "the claims are shared between processes");

// The page each worker is on, in the same memory: none between pages.
constexpr std::int32_t between_pages = -1;
using page_slot = std::atomic<std::int32_t>;

// The claims and one slot per worker, in memory mapped before the fork.
class shared_memory {
 public:
  explicit shared_memory(int workers)
      : size_(sizeof(shared_claims) + static_cast<std::size_t>(workers) * sizeof(page_slot)) {
    void* memory = ::mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) return;
    memory_ = memory;
    claims_ = new (memory) shared_claims;
    slots_ = reinterpret_cast<page_slot*>(static_cast<char*>(memory) + sizeof(shared_claims));
    for (int n = 0; n < workers; ++n) new (&slots_[n]) page_slot(between_pages);
  }
  ~shared_memory() {
    if (memory_ != nullptr) ::munmap(memory_, size_);
  }
  shared_memory(const shared_memory&) = delete;
  shared_memory& operator=(const shared_memory&) = delete;

  bool mapped() const { return memory_ != nullptr; }
  shared_claims& claims() { return *claims_; }
  page_slot& slot(std::size_t worker) { return slots_[worker]; }

 private:
  std::size_t size_;
  void* memory_ = nullptr;
  shared_claims* claims_ = nullptr;
  page_slot* slots_ = nullptr;
};
static_assert(sizeof(shared_claims) % alignof(page_slot) == 0, "the slots follow the claims");

// A record: the page's index, whether it ended the run, the lengths of its
// reporter events, of the name of the file it created and of its piece,
// then the three. The index end_of_work says that the worker finished its
// share.
constexpr std::uint32_t end_of_work = 0xFFFFFFFFu;
constexpr std::size_t record_head = 17;

void put_number(std::string& out, std::uint32_t n) {
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((n >> shift) & 0xFFu);
}

std::uint32_t get_number(const char* in) {
  std::uint32_t n = 0;
  for (std::size_t i = 0; i < 4; ++i) n |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[i])) << (8 * i);
  return n;
}

void put_record(std::string& record, std::uint32_t index, bool fatal, const std::string& events,
                const std::string& created, const std::string& piece) {
  record.clear();
  put_number(record, index);
  record += fatal ? '\1' : '\0';
  put_number(record, static_cast<std::uint32_t>(events.size()));
  put_number(record, static_cast<std::uint32_t>(created.size()));
  put_number(record, static_cast<std::uint32_t>(piece.size()));
  record += events;
  record += created;
  record += piece;
}

bool write_all(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

// For the tests of a worker that dies: the worker that has rendered page n
// (counted from 1 in every phase that has workers) kills itself before it
// closes the page, which is left half-written.
std::int32_t page_that_kills_its_worker() {
  const char* page = std::getenv("KFO_TEST_KILL_WORKER_AT_PAGE");
  return page == nullptr ? 0 : std::atoi(page);
}

void lower_last_wanted(shared_claims& claims, std::int32_t page) {
  std::int32_t wanted = claims.last_wanted.load();
  while (page < wanted && !claims.last_wanted.compare_exchange_weak(wanted, page)) {
  }
}

// The names of the files a page wrote or kept (its own first, then media
// files it copied or uses), each ended by a zero byte, which no name holds.
std::string joined_names(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) {
    joined += name;
    joined += '\0';
  }
  return joined;
}

std::vector<std::string> split_names(const std::string& joined) {
  std::vector<std::string> names;
  for (std::size_t start = 0; start < joined.size();) {
    std::size_t end = joined.find('\0', start);
    if (end == std::string::npos) end = joined.size();
    names.push_back(joined.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

// A worker's whole life: claims pages until none is left, renders each with
// the reporter recording, and sends each page's record to the converter.
// Its slot names the page it is on from before the page is begun until
// the record is sent.
[[noreturn]] void work(shared_claims& claims, page_slot& on_page, std::int32_t count, std::int32_t chunk, int out,
                       interpreter& run, page_opener& pages, const page_renderer& render,
                       const piece_delivery* pieces) {
  report().throw_on_fatal(true);
  const std::int32_t killing_page = page_that_kills_its_worker();
  std::string events;
  std::string record;
  std::vector<std::string> written;
  pages.collect_written(&written);
  std::string no_piece;
  std::string& piece = pieces != nullptr ? *pieces->piece : no_piece;
  for (;;) {
    const std::int32_t start = claims.next.fetch_add(chunk, std::memory_order_relaxed);
    if (start >= count) break;
    const std::int32_t end = std::min(count, start + chunk);
    for (std::int32_t page = start; page < end && page <= claims.last_wanted.load(); ++page) {
      on_page.store(page);
      events.clear();
      written.clear();
      piece.clear();
      report().record_into(&events);
      bool fatal = false;
      try {
        render(page);
      } catch (const fatal_end&) {
        fatal = true;
      }
      if (page + 1 == killing_page) {
        std::fflush(nullptr);
        std::raise(SIGKILL);
      }
      if (fatal) {
        // The run ends here: the page keeps what was written, as the
        // streams that exit() flushes would.
        report().record_into(nullptr);
        lower_last_wanted(claims, page);
        std::fflush(nullptr);
      } else {
        run.close_output();
        report().record_into(nullptr);
      }
      const std::string created = joined_names(written);
      put_record(record, static_cast<std::uint32_t>(page), fatal, events, created, piece);
      if (!write_all(out, record)) ::_exit(1);
      on_page.store(between_pages);
      if (fatal) break;
    }
    if (claims.last_wanted.load() < count) break;
  }
  std::string end;
  put_number(end, end_of_work);
  end.append(record_head - 4, '\0');
  ::_exit(write_all(out, end) ? 0 : 1);
}

struct worker {
  pid_t pid = -1;
  int from = -1;  // the read end of its pipe; -1 once it is at its end
  std::string received;
  bool finished = false;
};

struct received_page {
  bool fatal = false;
  std::string events;
  std::string created;
  std::string piece;
};

// Takes the complete records off the front of what a worker sent.
void take_records(worker& w, std::map<std::int32_t, received_page>& pages) {
  std::size_t at = 0;
  while (w.received.size() - at >= record_head) {
    const char* head = w.received.data() + at;
    const std::uint32_t index = get_number(head);
    const std::size_t events = get_number(head + 5);
    const std::size_t created = get_number(head + 9);
    const std::size_t piece = get_number(head + 13);
    if (w.received.size() - at - record_head < events + created + piece) break;
    if (index == end_of_work) {
      w.finished = true;
    } else {
      received_page& page = pages[static_cast<std::int32_t>(index)];
      page.fatal = head[4] != 0;
      page.events.assign(head + record_head, events);
      page.created.assign(head + record_head + events, created);
      page.piece.assign(head + record_head + events + created, piece);
    }
    at += record_head + events + created + piece;
  }
  w.received.erase(0, at);
}

std::string how_it_ended(int status) {
  if (WIFSIGNALED(status)) {
    const int signal = WTERMSIG(status);
    return format("was ended by signal %d (%s)", signal, strsignal(signal));
  }
  if (WIFEXITED(status)) return format("ended with status %d", WEXITSTATUS(status));
  return "ended";
}

void render_here(std::int32_t count, const page_renderer& render, const piece_delivery* pieces) {
  for (std::int32_t page = 0; page < count; ++page) {
    if (pieces != nullptr) pieces->piece->clear();
    render(page);
    if (pieces != nullptr) pieces->deliver(*pieces->piece);
  }
}

}  // namespace

int available_processors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  const long online = sysconf(_SC_NPROCESSORS_ONLN);
  return online > 0 ? static_cast<int>(online) : 1;
}

void render_in_workers(const char* phase, std::int32_t count, int workers, interpreter& run, page_opener& pages,
                       const page_renderer& render, const page_namer& name_of, const piece_delivery* pieces) {
  if (count < workers) workers = static_cast<int>(count);
  if (workers < 2) return render_here(count, render, pieces);
  shared_memory memory(workers);
  if (!memory.mapped()) return render_here(count, render, pieces);
  shared_claims& claims = memory.claims();
  // Small claims keep the workers busy to the end; a few pages each keep
  // the counter from being fought over.
  const std::int32_t chunk = std::clamp<std::int32_t>(count / (workers * 16), 1, 32);

  // Nothing buffered may be written twice, by the converter and a worker.
  std::fflush(nullptr);
  std::vector<worker> list;
  for (int n = 0; n < workers; ++n) {
    int ends[2];
    if (::pipe(ends) != 0) break;
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(ends[0]);
      for (const worker& other : list) ::close(other.from);
      work(claims, memory.slot(list.size()), count, chunk, ends[1], run, pages, render, pieces);
    }
    ::close(ends[1]);
    if (pid < 0) {
      ::close(ends[0]);
      break;
    }
    worker w;
    w.pid = pid;
    w.from = ends[0];
    list.push_back(std::move(w));
  }
  if (list.empty()) return render_here(count, render, pieces);

  std::map<std::int32_t, received_page> received;
  // The files of the pages replayed, each name ended by a zero byte: a
  // million pages' names in one string rather than a million nodes.
  std::string kept;
  std::int32_t next = 0;  // the next page to replay
  bool fatal = false;
  std::string died;                // how the first worker that died ended
  std::vector<std::int32_t> lost;  // the pages that dead workers were on
  std::vector<pollfd> open;
  std::vector<worker*> heard;
  for (;;) {
    open.clear();
    heard.clear();
    for (worker& w : list)
      if (w.from >= 0) {
        open.push_back(pollfd{w.from, POLLIN, 0});
        heard.push_back(&w);
      }
    if (open.empty()) break;
    if (::poll(open.data(), open.size(), -1) < 0) {
      if (errno == EINTR) continue;
      died = "could not be heard";
      break;
    }
    for (std::size_t i = 0; i < open.size(); ++i) {
      if (open[i].revents == 0) continue;
      worker& w = *heard[i];
      char block[1 << 16];
      const ssize_t got = ::read(w.from, block, sizeof block);
      if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (got > 0) {
        w.received.append(block, static_cast<std::size_t>(got));
        take_records(w, received);
        continue;
      }
      // The end of what it sends: the worker has ended or is ending.
      ::close(w.from);
      w.from = -1;
      int status = 0;
      while (::waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
      }
      w.pid = -1;
      if (!w.finished || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        if (died.empty()) died = how_it_ended(status);
        const std::int32_t on = memory.slot(static_cast<std::size_t>(&w - list.data())).load();
        if (on != between_pages) lost.push_back(on);
        // The run ends: the others need begin no more pages.
        claims.last_wanted.store(-1);
      }
    }
    // Replay in page order as far as the pages have come.
    while (!fatal && !received.empty() && received.begin()->first == next) {
      received_page page = std::move(received.begin()->second);
      received.erase(received.begin());
      if (pieces != nullptr) pieces->deliver(page.piece);
      report().replay(page.events);
      for (const std::string& name : split_names(page.created)) {
        pages.record_written(name);
        kept += name;
        kept += '\0';
      }
      fatal = page.fatal;
      ++next;
    }
  }
  for (worker& w : list) {
    if (w.from >= 0) ::close(w.from);
    int status = 0;
    if (w.pid > 0)
      while (::waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
      }
  }
  if (!fatal && died.empty() && next == count) return;

  // The run ends at page next - 1 (a fatal error) or before page next
  // (a worker died there): no page after it stays, nor a file that only
  // such pages wrote, nor the page that a dead worker left half-written.
  std::set<std::string> unkept;
  for (const auto& [index, page] : received)
    for (std::string& name : split_names(page.created)) unkept.insert(std::move(name));
  for (std::size_t at = 0; at < kept.size() && !unkept.empty();) {
    const std::size_t end = kept.find('\0', at);
    unkept.erase(kept.substr(at, end - at));
    at = end + 1;
  }
  for (const std::string& name : unkept) std::remove(name.c_str());
  for (const std::int32_t page : lost)
    if (page >= next && name_of) std::remove(name_of(page).c_str());
  if (fatal) report().end_fatally();
  if (died.empty()) died = "ended early";
  report().fatal(format("A worker writing the %s pages %s; the site is incomplete\n", phase, died.c_str()));
}

}  // namespace kfo
