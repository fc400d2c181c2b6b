#pragma once
#include <exception>

#include "DateUtils.h"
#include "StdCtrls.h"

// A small window with a text log: operations that check many records add one
// entry per problem and show it at the end; others show a ready text at once.
// "Salvar" writes it to a file; "Imprimir" prints it on the dot-matrix printer
// model (hidden where the program has no printer models).
class Tf_Log : public TForm {
    Q_OBJECT
public:
    Tf_Log(TComponent *AOwner, const QString &pMensagem);

    // One entry: date and time, the error's class and message when given, the text when given.
    void ShowError(QObject *pSender, const std::exception *E, const QString &pMensagem);
    void ShowResume(QObject *pSender, const QString &pMensagem);
    int NroErros() const { return FNroErros; }
    static void ShowLog(const QString &pLog, TComponent *pParent);

    // The lines of one entry, each without its line break.
    static QStringList Entrada(TDateTime pQuando, const std::exception *E, const QString &pMensagem);

    TMemo *Mm_Log = nullptr;
    TPanel *Pn_Bottom = nullptr;
    TButton *Btn_Salvar = nullptr;
    TButton *Btn_Imprimir = nullptr;
    TButton *Btn_Sair = nullptr;

private:
    void Salvar();
    void Imprimir();
    void AjustarAoTexto();

    int FNroErros = 0;
};
