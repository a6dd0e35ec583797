#pragma once
// The data-editor screen kit, all of it.
#include "editkit/credits.hpp"
#include "editkit/edtitle.hpp"
#include "editkit/free_format.hpp"
#include "editkit/kit.hpp"
#include "editkit/settings.hpp"
#include "editkit/showfile.hpp"
#include "editkit/tabedit.hpp"
#include "editkit/work_table.hpp"
