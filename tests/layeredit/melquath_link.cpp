// The in-process runs of melquath that the layer tests use, linked here too,
// so that files saved by the editor are read by the analysis program itself.
#include "layer/layer_run.cpp"  // NOLINT(bugprone-suspicious-include)
