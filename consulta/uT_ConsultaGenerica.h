#pragma once
#include <QHash>
#include <QString>
#include <functional>
#include <memory>

#include "TComponent.h"
#include "Variant.h"
#include "consulta/uT_Consulta.h"

class TAbsDataBase;
class TAbsTransaction;
class TDataSet;
class TConsultaGenerica;

// The grid's cell painting handed to a desktop search form: the cell's column
// and row, whether it is selected, and the row's value of any result field; the
// callback sets the colours (RGB) and the grid then paints the cell as usual.
struct TCelulaConsulta {
    int Coluna = 0;
    int Linha = 0;
    QString Campo;
    bool Selecionada = false;
    std::function<Variant(const QString &pCampo)> Valor;
    quint32 CorFundo = 0xFFFFFF;
    quint32 CorFonte = 0x000000;
};
using TDBGridDrawColumnCell = std::function<void(TCelulaConsulta &pCelula)>;
using TAbsDataSetFiltroDinamico = std::function<bool(class TAbsQuery *pQuery)>;

// The interface modes of a search, read from TDadosGerais at every run.
enum class TModoConsulta { Desktop, Touch, TouchNew };

// What the description asks of a search form of any mode. The desktop form is
// TfCns_Generica; the touch forms plug in through RegistrarFormulario.
class IFormConsultaGenerica {
public:
    virtual ~IFormConsultaGenerica() = default;
    // Copies the description and builds the layout (may already search).
    virtual void Montar(const TConsultaGenerica &pDescricao) = 0;
    // A cached form: takes this run's default filter, choices and after-open
    // event, and searches when the description asks for it.
    virtual void Reaproveitar(const TConsultaGenerica &pDescricao) = 0;
    // Shows the form modally; true when the operator chose a row.
    virtual bool ExibirModal() = 0;
    virtual TAbsTransaction *ConsultaTransaction() = 0;
    virtual TDataSet *ConsultaDataSet() = 0;
    virtual QString FieldResult() const = 0;
    QString MD5;
};
using TFabricaFormConsulta = std::function<std::unique_ptr<IFormConsultaGenerica>(const TConsultaGenerica &pDescricao)>;

// The description of one search and the runner that shows it: a lookup fills
// the statement, columns and filter options, calls Execute and receives the
// chosen row's result column. Finished forms stay in a cache of 16 per mode,
// keyed by the description's MD5; the cache owns them, never a caller.
class TConsultaGenerica : public TComponent {
public:
    explicit TConsultaGenerica(TComponent *AOwner = nullptr);
    ~TConsultaGenerica() override;

    void AddColuna(const QString &pCaption, const QString &pField, qint32 pWidth);
    void AddFiltro(const QString &pDescricao, const QString &pField, const QString &pFieldSQL, TFiltroTipo pTipoFiltro,
                   const QString &pMascara = QString(), const QString &pFieldSQLEstoque = QString());
    void AddGetText(const QString &pCampo, const TFieldGetTextEvent &pFieldGetTextEvent);
    void AddSetText(const QString &pCampo, const TFieldSetTextEvent &pFieldSetTextEvent);
    void PopulaCmbBox(const QString &pKeyDictionary, const QString &pValueDictionary, bool pCampoDefault,
                      bool pAddFiltro);

    const TArrayOfConsultaColuna &GetColunas() const { return vColuna; }
    const TArrayOfConsultaFiltro &GetFiltros() const { return vFiltro; }
    TArrayOfConsultaColuna Colunas() const { return vColuna; }
    TArrayOfConsultaFiltro Filtros() const { return vFiltro; }
    const QList<TGetTextRecord> &GetTexts() const { return vGetText; }
    const QList<TSetTextRecord> &SetTexts() const { return vSetText; }
    const TArrayOfPopulaCmbBox &Escolhas() const { return vPopulaCmbBox; }
    const QHash<QString, QString> &FiltroCmbBox() const { return vFiltroCmbBox; }

    bool FiltroPadraoIni() const { return FFiltroPadraoIni; }
    void SetFiltroPadraoIni(bool v) { FFiltroPadraoIni = v; }
    bool ConsultaAutomatico() const { return FConsultaAutomatico; }
    void SetConsultaAutomatico(bool v) { FConsultaAutomatico = v; }
    TFiltroPadrao *FiltroPadrao() const { return FFiltroPadrao; }
    void SetFiltroPadrao(TFiltroPadrao *v) { FFiltroPadrao = v; }
    bool DestacarNegativado() const { return FDestacarNegativado; }
    void SetDestacarNegativado(bool v) { FDestacarNegativado = v; }
    bool DestacarProdutoPrincipal() const { return FDestacarProdutoPrincipal; }
    void SetDestacarProdutoPrincipal(bool v) { FDestacarProdutoPrincipal = v; }
    bool DestacarMediator() const { return FDestacarMediator; }
    void SetDestacarMediator(bool v) { FDestacarMediator = v; }
    bool DestacarEmailGoogle() const { return FDestacarEmailGoogle; }
    void SetDestacarEmailGoogle(bool v) { FDestacarEmailGoogle = v; }
    bool LazyLoading() const { return FLazyLoading; }
    void SetLazyLoading(bool v) { FLazyLoading = v; }
    bool Paginada() const { return FPaginada; }
    void SetPaginada(bool v) { FPaginada = v; }
    TAbsDataSetFiltroDinamico PaginadaOnFiltroDinamico() const { return FPaginadaOnFiltroDinamico; }
    void SetPaginadaOnFiltroDinamico(const TAbsDataSetFiltroDinamico &v) { FPaginadaOnFiltroDinamico = v; }
    // The database the search runs on; none for the default one. A search on
    // another database gets a form of its own for the call and is never cached,
    // so no form outlives the call holding that connection.
    TAbsDataBase *BaseDados() const { return FBaseDados; }
    void SetBaseDados(TAbsDataBase *v) { FBaseDados = v; }

    // The description key: MD5 of statement, title, result, columns, filters and
    // flags, 32 upper-case hexadecimal digits; empty for any other object.
    static QString ObjectToMD5(const TComponent *AObject);
    static QString PadronizaCaptionComESCPraSair(const QString &pCaptionOriginal);

    // Shows the search and returns the chosen row's FieldResult, or an
    // unassigned Variant when the operator left with ESC. pTrans is accepted for
    // the callers' sake only: a search runs on its form's own transaction.
    Variant Execute(TAbsTransaction *pTrans = nullptr);

    // Installed on the form's data set: attaches the text events to their fields.
    void DataSetAfterOpen(TDataSet *pDataSet) const;

    static void INICIALIZAR();
    // Frees every cached form (program end, tests).
    static void FINALIZAR();
    static void RegistrarFormulario(TModoConsulta pModo, TFabricaFormConsulta pFabrica);
    static TModoConsulta ModoAtual();
    // Forms cached for a mode, oldest first (for tests and benchmarks).
    static QStringList ChavesEmCache(TModoConsulta pModo);
    static constexpr int kMaxFormsCache = 16;
    // When set, Execute hands the description to it instead of showing a form:
    // tests read what a lookup described.
    static std::function<Variant(TConsultaGenerica &)> &Interceptador();

    TConsultaDef vDefinicao;
    TDBGridDrawColumnCell FDBGridDrawColumnCell;

private:
    Variant ExecutarSemCache(TModoConsulta pModo);
    Variant ExecutarCache(TModoConsulta pModo, IFormConsultaGenerica *pForm);
    Variant ExecutarNovo(TModoConsulta pModo, const QString &pChave);
    static Variant Resultado(IFormConsultaGenerica *pForm);

    TArrayOfConsultaColuna vColuna;
    TArrayOfConsultaFiltro vFiltro;
    QList<TSetTextRecord> vSetText;
    QList<TGetTextRecord> vGetText;
    bool FFiltroPadraoIni = false;
    bool FConsultaAutomatico = false;
    TFiltroPadrao *FFiltroPadrao = nullptr;
    bool FDestacarNegativado = false;
    bool FDestacarProdutoPrincipal = false;
    bool FDestacarMediator = false;
    bool FDestacarEmailGoogle = false;
    bool FPaginada = false;
    TAbsDataSetFiltroDinamico FPaginadaOnFiltroDinamico;
    TArrayOfPopulaCmbBox vPopulaCmbBox;
    QHash<QString, QString> vFiltroCmbBox;
    bool FLazyLoading = true;
    TAbsDataBase *FBaseDados = nullptr;
};
