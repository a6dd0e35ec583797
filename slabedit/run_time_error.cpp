/*
 * Turns a caught exception into an error code by rethrowing it and letting its type select the
 * catch clause.
 */
#include "run_time_error.hpp"

#include <new>

#include "platform/io/item_reader.hpp"
#include "platform/io/stops.hpp"

namespace pave::slabedit {

int error_code(std::exception_ptr failure) {
  try {
    // The pointer must not be null, since rethrowing a null one is undefined.
    std::rethrow_exception(failure);
  } catch (const RunTimeError& e) {
    return e.code();
  } catch (const ItemReadFailure& e) {
    switch (e.kind()) {
      case ItemReadFailure::Kind::EndOfFile: return kInputPastEnd;
      case ItemReadFailure::Kind::Overflow: return kOverflow;
      case ItemReadFailure::Kind::NotANumber:
      case ItemReadFailure::Kind::NoTag: return kTypeMismatch;
    }
  } catch (const MathFailure&) {
    return kOverflow;  // a number typed beyond the range of a real
  } catch (const RangeFailure&) {
    return kSubscriptOutOfRange;
  } catch (const std::bad_alloc&) {
    return kOutOfMemory;
  } catch (...) {
  }
  // Reached through the catch-all, or with a read failure whose kind the switch does not name.
  return kInternalError;
}

}  // namespace pave::slabedit
