// The in-process torvanix runner of the slab tests, built into this test
// program too, so that files the editor writes are read by torvanix itself.
#include "slab/torvanix_run.cpp"
