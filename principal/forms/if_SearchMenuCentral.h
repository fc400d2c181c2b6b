#pragma once
#include <QListWidget>

#include "StdCtrls.h"
#include "principal/forms/uTOtr_GlobalSearchMenu.h"
#include "uT_TipoComumInterface.h"

// The classic screen search: drops below the module bar's search box and lists
// the ten most used screens, or the first thirty whose menu path matches the
// text; Enter or a double click runs the chosen command.
class TfOtr_SearchMenuCentral : public TForm, public IGlobalSearch {
    Q_OBJECT
    Q_INTERFACES(IGlobalSearch)
public:
    explicit TfOtr_SearchMenuCentral(TComponent *AOwner);

    void AddListaSetEvento(QObject *pMenu, TCustomIniFile *pIniFile) override;
    void MostrarTelasMaisAcessadas() override;
    void MostrarTelasPesquisadas() override;
    void setEdPesquisaText(const QString &pTexto) override;
    QString getPesquisaText() override;
    // Runs the command of the result row.
    void Executar(int pLinha);

    TEdit *Ed_Pesquisa = nullptr;
    QListWidget *Lst_Resultados = nullptr;
    TLabel *Lbl_Contagem = nullptr;

protected:
    bool eventFilter(QObject *AObjeto, QEvent *AEvento) override;

private:
    void Mostrar(const QList<TOtr_GlobalSearchMenu::TEventos *> &pLista, const QString &pContagem);
    QList<TOtr_GlobalSearchMenu::TEventos *> FMostrados;
};
