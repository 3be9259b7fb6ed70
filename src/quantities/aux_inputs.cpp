#include "quantities/aux_inputs.h"

#include "base/language_layout.h"
#include "quantities/text_store.h"

const std::string& AuxCaption(AuxInput input) {
    return TextItem(CalculatorTextsList, AuxCaptionItem(input));
}

const std::string& PressureBoxCaption(bool absolute) {
    return TextItem(CalculatorTextsList, PressureBoxCaptionItem(absolute));
}
