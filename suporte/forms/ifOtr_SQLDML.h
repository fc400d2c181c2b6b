#pragma once
#include <functional>

#include "DBGrids.h"
#include "StdCtrls.h"
#include "TForm.h"

class TOtr_SQLDML;
class QSplitter;

// "SQL DML": the SQL console of support staff. Administrators only: the screen
// refuses to open for anyone else, and every button asks the database again.
class TfOtr_SQLDML : public TForm {
    Q_OBJECT
public:
    explicit TfOtr_SQLDML(TComponent *AOwner);
    ~TfOtr_SQLDML() override;

    TOtr_SQLDML *fSQLDMLotr = nullptr;

    TPanel *Panel1 = nullptr;
    TMemo *Mm_SQLText = nullptr;
    TPanel *Panel2 = nullptr;
    TButton *Btn_Abrir = nullptr;
    TButton *Btn_Execute = nullptr;
    TButton *Btn_commit = nullptr;
    TButton *Btn_Rollback = nullptr;
    TButton *Btn_Salvar = nullptr;
    QSplitter *Splitter1 = nullptr;
    TDBGrid *DBGrid = nullptr;
    // What the last button did: the rows opened or touched, the transaction's end.
    TLabel *Lbl_Registros = nullptr;

    // The CSV file chosen ("Salvar como..."); empty when the operator cancels.
    std::function<QString()> EscolherArquivo;

    void Btn_AbrirClick(QObject *Sender);
    void Btn_ExecuteClick(QObject *Sender);
    void Btn_commitClick(QObject *Sender);
    void Btn_RollbackClick(QObject *Sender);
    void Btn_SalvarClick(QObject *Sender);
    void FormClose(QObject *Sender, TCloseAction &Action);
};

extern TfOtr_SQLDML *fOtr_SQLDML;
