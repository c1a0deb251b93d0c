#include "app/forms.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The program ends only when told to: the password window stays hidden after a login.
    QApplication::setQuitOnLastWindowClosed(false);
    qv::CreateForms();
    qv::ShowMainForm();
    const int code = QApplication::exec();
    qv::DestroyForms();
    return code;
}
