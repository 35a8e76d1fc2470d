#pragma once

namespace Quillon {

class MetaContext;
class Signal;

// Raises a signal: a Meta entity carrying it, heard by every signal listener in the next
// per-frame event pass and destroyed once heard. An empty signal raises nothing.
void RaiseSignal(MetaContext& meta, const Signal* signal);

} // namespace Quillon
