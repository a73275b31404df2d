/*
 * Holds the one settings object, built with its defaults at the first call.
 */
#include "option_store.h"

namespace kfo {

option_store& options() {
  static option_store store;
  return store;
}

}  // namespace kfo
