#pragma once
#include <functional>
#include <vector>

#include "RzCtrls.h"
#include "StdCtrls.h"
#include "Variant.h"
#include "relatorio/uTOtr_RelatorioDinamicoUtils.h"

class TMultiSelect;

// The filter screen of a dynamic report, built at run time from the entry's
// filters: one row per filter (its caption, then the controls of its kind),
// then "Gerar", which checks the mandatory filters, turns the values into the
// layout's parameters and hands them to the runner. Its component name is
// "ifSysRelatorio_" + the entry's ID, which the main window frees on close.
class TfRel_FiltroDinamico : public TForm {
    Q_OBJECT
public:
    explicit TfRel_FiltroDinamico(TComponent *AOwner);

    TScrollBox *ScrollBox = nullptr;
    TButton *Btn_Gerar = nullptr;

    // The TConfig named "ConfigRelatorioDinamico", or an internal error.
    TConfig *Config() const;
    // The rows of the config's filters and the button.
    void MontarFiltros();

    void GerarClick();
    void LookupExit(QObject *Sender);
    void LookupConsultar(QObject *Sender);
    void LookupListaKeyDown(QObject *Sender, int &Key);
    void LookupListaConsultar(QObject *Sender);
    void LookupListaLinkClick(QObject *Sender);
    TFiltroHolder *BuscarFiltro(TComponent *pControle) const;
    // What the controls of a filter hold, for the parameters of a run.
    TLeituraFiltro Ler(const TFiltro *pFiltro) const;
    // Edits blank, a date edit at its bare mask, a list without items; the rest never.
    static bool Vazio(const TComponent *pControle);

    // Where "Gerar" sends the run: the runner of stored layouts; tests listen instead.
    using TExecutar = std::function<void(qint32 pRelatorioItemID, const QStringList &pNomes,
                                         const std::vector<Variant> &pValores, const QString &pCaption)>;
    TExecutar FExecutar;

private:
    enum class TTipoControleFiltro { Rotulo, Edit, Numero, Data, Combo, BotaoEdit, Lista, Ano };
    // The one place a row's controls are made, so the screen description can take them over.
    TComponent *CriarControle(TTipoControleFiltro pTipo, const QString &pNome, int pLargura, TFiltroHolder *pHolder,
                              const QString &pTexto = QString());
    void MontarLinha(TFiltro *f, TFiltroHolder *h);
    void ValoresIniciais(TFiltro *f);
    static void Opcoes(TComboBox *c, const QList<TOpcaoFiltro> &pOpcoes);
    const TTipoLookupRecord Lookup(const TFiltro *f, const QString &pNome) const;

    int FTopo = 10;
    int FEsquerda = 10;
    bool FLinhaComCombo = false;
};
