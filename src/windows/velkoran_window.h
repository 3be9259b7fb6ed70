#pragma once

#include <QWidget>

// The main window; its menus and start-up come with the program's start.
class TF_Velkoran : public QWidget {
public:
    TF_Velkoran();
};
