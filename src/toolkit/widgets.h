#pragma once

// Every widget of the toolkit, for a window that uses many of them.
#include "toolkit/bevel.h"
#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/edit.h"
#include "toolkit/edit_combo.h"
#include "toolkit/file_grid.h"
#include "toolkit/float_edit.h"
#include "toolkit/integer_edit.h"
#include "toolkit/label.h"
#include "toolkit/list_box.h"
#include "toolkit/panel.h"
#include "toolkit/radio_button.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/string_grid.h"
#include "toolkit/widget.h"
