#pragma once
#include <QString>
#include <initializer_list>

#include "SysUtils.h"
#include "enums/TConfirmacaoMsg.h"

class QObject;
class QWidget;
class TComponent;
class TDataSet;
class TWinControl;

// Every message to the operator goes through here: the style in effect at the
// call (FireMonkey touch, classic touch, dashboard 2 or classic) picks the
// dialog. Modal routines return when the dialog closes; a dialog closed without
// a button counts as no.

// Platform message box flags and answers.
constexpr int MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4, MB_ICONERROR = 0x10,
              MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30, MB_ICONINFORMATION = 0x40, MB_DEFBUTTON2 = 0x100;
constexpr int IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7;

using TArgumentos = std::initializer_list<TVarRec>;

class TPZ_Mensagem {
public:
    TPZ_Mensagem() = delete;

    // The question of a standard confirmation, with "%s" for the object.
    static QString Template(TConfirmacaoMsg pConfirmacao);
    // The text a message dialog of any style shows, for whoever must report it without an operator.
    static QString TextoDoDialogo(QWidget *pDialogo);

    static int MessageBox(const QString &Text, const QString &Caption, int Flags, TComponent *pForm = nullptr);
    static void Aviso(const QString &Text, TComponent *pForm = nullptr);
    // The classic notice drawn inside pParent; refused on touch systems.
    static void Aviso(const QString &Text, TWinControl *pParent);
    // Not modal; pTimer in milliseconds, 0 for the default 6000.
    static void Toast(const QString &Text, int pTimer = 0);
    // A long text in a scrolling window; pVertScrollRange is the height allowed per line.
    static void AvisoForm(const QString &pFormCaption, const QString &pLabelCaption, int pVertScrollRange);
    static bool Confirmacao(const QString &Text, bool pDefaultYes = true);
    static bool Confirmacao(TConfirmacaoMsg pConfirmacao, TArgumentos pArgumento, bool pDefaultYes = true);
    static bool ConfirmacaoFmt(const QString &Text, TArgumentos pArgumento, bool pDefaultYes = true);
    static int ErroInterno(const QString &Text, const QString &Caption);
    // Kept for callers; does nothing.
    static void Debug(QObject *o, const QString &Text, bool pDiag = false, TDataSet *pDataSet = nullptr,
                      bool pAppendToFile = false);
    static void OnKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);

    // The classic platform box, without the style choice.
    static int MessageBoxClassica(const QString &Text, const QString &Caption, int Flags);
};
