#pragma once
#include <QPointer>

#include "DBGrids.h"
#include "StdCtrls.h"
#include "TDataSource.h"
#include "TDtSetTemp.h"
#include "TForm.h"
#include "parametros/forms/uTOtr_ParametroPesquisa.h"
#include "enums/TAbaTipo.h"

// "Pesquisa de Parâmetros": the entries of one group of pages, narrowed as the
// operator types (caption or help text, case aside, as plain text); Enter
// returns the chosen entry's control, Escape nothing.
class TfOtr_ParametroPesquisa : public TForm {
    Q_OBJECT
public:
    TfOtr_ParametroPesquisa(TComponent *AOwner, const ArrayRecord &pArrayRecord, TAbaTipo pAbaTipo,
                            bool pExibeCaminho, bool pExibeHelp);

    // After the dialog closed: the chosen control, or null.
    QWidget *RetornaComponent() const { return FComponent; }
    QString TextoPesquisa() const { return Ed_Search->text(); }
    int Linhas() const;

    TEdit *Ed_Search = nullptr;
    TDBGrid *Grid = nullptr;

protected:
    void DoShow() override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void Filtrar();
    void Escolher();

    TDtSetTemp FDtSet;
    TDataSource FDtSrc;
    QPointer<QWidget> FComponent;
    ArrayRecord FRecParametros;
    TAbaTipo FAbaTipo;
    bool FExibeCaminho;
    bool FExibeHelp;
};
