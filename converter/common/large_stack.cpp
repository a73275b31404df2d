/*
 * Hands one call to a new thread with a large stack and waits for it, so that the caller sees an
 * ordinary function call.
 */
#include "large_stack.h"

#include <pthread.h>

namespace kfo {

namespace {

struct call {
  int (*body)(void*);
  void* argument;
  int result;
};

void* run_call(void* data) {
  call* c = static_cast<call*>(data);
  c->result = c->body(c->argument);
  return nullptr;
}

}  // namespace

int run_on_large_stack(int (*body)(void*), void* argument) {
  // Lives in this frame while the thread uses it; the join keeps it valid until the result is
  // written.
  call c{body, argument, 0};
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return body(argument);
  pthread_t thread;
  const bool made = pthread_attr_setstacksize(&attributes, large_stack_bytes) == 0 &&
                    pthread_create(&thread, &attributes, run_call, &c) == 0;
  pthread_attr_destroy(&attributes);
  if (!made) return body(argument);
  pthread_join(thread, nullptr);
  return c.result;
}

}  // namespace kfo
