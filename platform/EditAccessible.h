// A one-line edit box as screen readers read it; private to the platform.
#pragma once

class QAccessibleInterface;
class QLineEdit;

// Qt's own reading of a line edit gives its text no attribute run, so a screen reader that
// reads text run by run (Orca) drops the value ("27" came out as "2", "0" as nothing). This
// one reads the whole text as one run, and the rest as Qt does.
QAccessibleInterface* CreateEditAccessible(QLineEdit* edit);
