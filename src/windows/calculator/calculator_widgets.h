#pragma once

#include "toolkit/bounds.h"

#include <string>

class FloatEdit;
class ListBox;
class QWidget;

// What the calculator window and its auxiliary-input panel build their widgets with.

// Item `item` of the calculator's captions (text list 15) and of its hints (text list 16).
const std::string& CalculatorText(int item);
const std::string& CalculatorHint(int item);

// A float edit of the toolkit's height.
FloatEdit* MakeEdit(QWidget* parent, const std::string& name, int x, int y, int w);
ListBox* MakeList(QWidget* parent, const std::string& name, const Bounds& r);
// A list `rows` rows high, its frame included; the rows are taken no taller than the ones the
// layouts were drawn for.
void SetListRows(ListBox* list, int rows);
// The row height SetListRows counts with.
int ListRowHeight(const ListBox* list);
