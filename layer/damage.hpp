#pragma once
// The damage analysis of a layered system. A damage row is one depth of the
// analysis: rows 1..NLBT are the bottoms of the layers LNBT, checked for
// tension with fatigue coefficients FT(1..3); rows NLBT + 1..NLBT + NLTC are
// the tops of the layers LNTC, checked for compression with deformation
// coefficients FT(4..5). With damage analysis the depths ZC are exactly
// these rows. Strains are compression positive, so a tensile strain is
// negative.
#include "layer/state.hpp"
#include "platform/io/console.hpp"
#include "platform/io/field_reader.hpp"

namespace pave::layer {

// DAMINP: reads and echoes records (46) to (51), checks them, and sets NZ
// and ZC to the damage rows. Called after the material records, so the
// computing code can be checked against the strains the rows need.
void DAMINP(LayerRun& s, FieldReader& in, Console& console, RecordSink& io);

// The damage steps of one pass of load group LG in period IPY, after its
// result tables: allowable repetitions FNF, damage ratios DR (doubled for
// the second pass of a tridem) and their sums SUMDR, with a listing line a row.
// A ratio or a sum too large for a real (repetitions that underflowed to 0)
// is 1.0E30, the bound that the repetitions of a zero strain take.
void damage_steps(LayerRun& s, Console& console, RecordSink& io);

// After the last period: the sums of every row on the console and the
// listing, the largest sum DMAX and the design life YEARS = 1 / DMAX (1.0E30
// when every sum is 0); a life of a billion years or more is written in
// exponent form.
void damage_summary(LayerRun& s, Console& console, RecordSink& io);

// Allowable repetitions of a bottom-tension row, FT1 * E ** (-FT3) *
// abs(strain) ** (-FT2), and of a top-compression row, FT4 * abs(strain) **
// (-FT5): 1.0E30 for a zero strain and for a value that is not finite.
Real bottom_tension_repetitions(Real ft1, Real ft2, Real ft3, Real modulus, Real strain);
Real top_compression_repetitions(Real ft4, Real ft5, Real strain);

}  // namespace pave::layer
