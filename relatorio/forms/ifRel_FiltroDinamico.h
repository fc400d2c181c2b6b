#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "RzCtrls.h"
#include "StdCtrls.h"
#include "Variant.h"
#include "ui/cadastro/TDescricaoTela.h"
#include "relatorio/uTOtr_RelatorioDinamicoUtils.h"

class TConstrutorTela;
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
    ~TfRel_FiltroDinamico() override;

    TScrollBox *ScrollBox = nullptr;
    TButton *Btn_Gerar = nullptr;

    // The TConfig named "ConfigRelatorioDinamico", or an internal error.
    TConfig *Config() const;
    // The rows of the config's filters and the button.
    void MontarFiltros();

    void GerarClick();
    void LookupExit(QObject *Sender);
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
    // The rows of the screen description, made from the filters at run time: each
    // filter's caption, then its controls beside it; "Gerar" last.
    void Descrever(TFiltro *f, TFiltroHolder *h);
    void Linha(TFiltroHolder *h, TTipoControle pTipo, const QString &pNome, const QString &pCaption, int pTamanho,
               bool pMesmaLinha);
    // After the build: the filter's controls, their choices and handlers, and the two
    // kinds the description has not (the list of keys, the year's spin edit).
    void Completar(TFiltro *f, TFiltroHolder *h);
    void ValoresIniciais(TFiltro *f);
    TComponent *Componente(const QString &pNome) const;
    const TTipoLookupRecord Lookup(const TFiltro *f, const QString &pNome) const;
    // The rows' texts, alive as long as the screen (the rows keep pointers to them).
    const char *Guardar(const QString &pTexto);

    std::deque<QByteArray> FTextos;
    std::vector<TControleTela> FLinhas;
    std::vector<TFiltroHolder *> FDaLinha;  // the holder of each row (none for "Gerar")
    std::unique_ptr<TConstrutorTela> FConstrutor;
};
