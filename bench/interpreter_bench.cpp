// The interpreter's inner loop: arithmetic, string concatenation and
// qualifier calls, a million rounds of each per run of the routine.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "interpreter.h"
#include "syntax_tree.h"
#include "template_source.h"

namespace {

// Literals are 16-bit, so the round count is passed in as an argument.
constexpr const char* loop_program =
    "define main rounds local i n s w {\n"
    "  set i to 0\n"
    "  set n to 0\n"
    "  while i < rounds do\n"
    "    set n to (n * 31 + i) % 65521\n"
    "    set s to (\"alpha beta\" ^ \" gamma\")\n"
    "    set w to s.next.first.upper\n"
    "    set i to i + 1\n"
    "  end\n"
    "  print n \" \" w ;\n"
    "}\n";

void interpreter_loop(benchmark::State& state) {
  kfo::template_source source = kfo::template_source::from_text(loop_program);
  std::unique_ptr<kfo::definition_list> program = kfo::parse_template(source, "output");
  kfo::interpreter run;
  std::string output;
  for (auto _ : state) {
    output.clear();
    run.push(kfo::template_value::integer(static_cast<std::int32_t>(state.range(0))));
    run.run_routine(*program, "main", kfo::output_sink::memory(&output));
    benchmark::DoNotOptimize(output.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(interpreter_loop)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
