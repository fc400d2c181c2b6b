#pragma once
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Variant.h"
#include "config/TSysCfgLoaderDefault.h"
#include "config/settings/TSysCfgEmpresa.h"

class TAbsMemDataSet;
class TAbsQuery;
class TAbsSQL;
class TSysCfg;
class TSysCfgAncestral;
class TSysCfgAncestralLista;

// Fills a configuration tree from the database. Load does the root level in one
// transaction (general settings and defaults, the default company and the
// terminal files, every company, order type and sale-value rule) and binds a
// load procedure to every other node, which then loads on its first read. The
// parameters row and each company's settings row are read once per loader and
// kept, so every lazy load of its tree reads the same snapshot.
class TSysCfgLoader : public TSysCfgLoaderDefault {
public:
    // With neither owner nor database, the loader works on the calling thread's
    // default database.
    explicit TSysCfgLoader(TBaseOwner AOwner = nullptr, TAbsDataBase *pBase = nullptr);
    ~TSysCfgLoader() override;

    // Once per tree: a tree already loaded returns at once, without the database.
    // A failure rolls back and raises again, its message prefixed with
    // "Erro ao carregar configurações" and a carriage return; the tree is not
    // marked loaded, so a later call loads it again.
    void Load(TSysCfg *pSysCfg);

    // "select * from PARAMETROS", loaded on first call and kept.
    TAbsMemDataSet *DataSetParametros();
    // The company's settings row (PARAMETROS_IMPRESSO with CADASTRO_FISCAL), loaded
    // on first call per company and kept; empty when the company has no such row.
    TAbsMemDataSet *DataSetParametrosEmpresa(qint32 EmpresaId);

    // Runs a statement; a column the database lacks is replaced by null, once per
    // column, and the statement runs again. Any other error raises at once.
    void ExecQueryTolerante(TAbsSQL &SQL);
    void ExecQueryTolerante(TAbsQuery &SQL);
    // The statement text with every whole identifier pColuna (case ignored,
    // qualified names kept whole, quoted texts left alone) replaced by null.
    static QString SubstituirColuna(const QString &pSQL, const QString &pColuna);
    // The column of a "Column unknown" error of the server; empty for any other error.
    static QString ColunaDesconhecida(const QString &pMensagem);
    // The columns the tolerant execution replaced by null so far, upper-cased, in
    // the order met: what this database lacks of the statements the loader ran.
    const QStringList &ColunasSubstituidas() const { return FColunasSubstituidas; }

    // Where the loader's warnings to the operator go (the default company that
    // differs from the start-up file's); nowhere until the interface sets it.
    using TAvisoSysCfg = std::function<void(const QString &pMensagem)>;
    static void SetAviso(TAvisoSysCfg pAviso);

    // A company's node read again from the database (after its parameters were
    // saved): the header at once, every branch at its next read, from the row as
    // it is now. Nodes read before stay valid for whoever holds them, with the old values.
    void RecarregarEmpresa(TSysCfg *pSysCfg, qint32 pEmpresaId);

    // Every column the tree reads through its tables, by table: what a database
    // must hold for the tree to load without defaults.
    static QMap<QString, QStringList> ColunasLidas();

    // Load procedures of the general branch.
    void LoadFiscal(TSysCfgAncestral *pModulos);
    void LoadNfe(TSysCfgAncestral *pModulos);
    void LoadVenda(TSysCfgAncestral *pModulos);
    void LoadVendaPDV(TSysCfgAncestral *pModulos);
    void LoadCompra(TSysCfgAncestral *pModulos);
    void LoadCtaReceber(TSysCfgAncestral *pModulos);
    void LoadCtaPagar(TSysCfgAncestral *pModulos);
    void LoadModeloCB(TSysCfgAncestral *pModulos);
    void LoadEZelnar(TSysCfgAncestral *pModulos);
    void LoadPonto(TSysCfgAncestral *pModulos);
    void LoadConsignacao(TSysCfgAncestral *pModulos);
    void LoadEncomenda(TSysCfgAncestral *pModulos);
    void LoadMobile(TSysCfgAncestral *pModulos);
    void LoadOrdemProducao(TSysCfgAncestral *pModulos);
    void LoadSistemaFlex(TSysCfgAncestral *pModulos);
    void LoadOS(TSysCfgAncestral *pModulos);
    void LoadModulos(TSysCfgAncestral *pModulos);

    // Load procedures of a company branch.
    void LoadFiscalEmpresa(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId);
    void LoadNotaFiscalEmpresa(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId);
    void LoadSATEmpresa(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId);
    void LoadNFeEmpresa(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId);
    void LoadNFCeEmpresa(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId);
    void LoadNFSEEmpresa(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId);
    void LoadSPEDEmpresa(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId);
    void LoadSPEDPCEmpresa(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId);
    void LoadMDFeEmpresa(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId);
    void LoadAutXMLEmpresa(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId);
    void LoadImpressaoEmpresa(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId);
    void LoadProcessoVendaEmpresa(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId);
    void LoadVendaEmpresa(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId);
    void LoadEstoqueEmpresa(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId);
    void LoadIfoodEmpresa(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId);
    void LoadSiteMercadoEmpresa(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId);
    void LoadWhatsAppEmpresa(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId);
    void LoadFrete(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId);
    void LoadFreteSigep(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId);
    void LoadFreteIntelipost(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId);
    void LoadFreteDLog(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId);
    void LoadMensalidadeEmpresa(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId);

    // A user's type and module permissions.
    void LoadUsuario(TSysCfgAncestralLista *pModulos, qint32 pUsuarioId);

protected:
    void AfterConstruction() override;

private:
    // Parts of Load.
    void LerGeral(TSysCfg *pSysCfg);
    void DefinirEmpresaPadrao(TSysCfg *pSysCfg);
    void DefinirArquivosTerminal(TSysCfg *pSysCfg);
    void DefinirClienteConsumidor(TSysCfg *pSysCfg);
    void VincularGeral(TSysCfg *pSysCfg);
    void LerEmpresas(TSysCfg *pSysCfg);
    void LerEmpresa(TSysCfg *pSysCfg, TAbsSQL &pSQL);
    void LerTipoPedidos(TSysCfg *pSysCfg);
    void LerValorVenda(TSysCfg *pSysCfg);
    void VincularEmpresa(class TSysCfgEmpresa *pEmpresa);

    // Runs a query of a lazy load in the loader's transaction, which is rolled back
    // (or committed, when pConfirmar) at the end in every case.
    void Consultar(const QString &pSQL, const std::vector<std::pair<QString, Variant>> &pParametros,
                   const std::function<void(TAbsQuery &)> &pLer, bool pConfirmar = false);
    // The loader's statement of a text, prepared once: the same queries run for
    // every company.
    TAbsQuery &Preparada(const QString &pSQL);
    // The company settings statement, built from the company tables.
    static QString SQLParametrosEmpresa();
    // The companies statement for one company (parameter ID).
    static QString SQLEmpresa();

    std::unique_ptr<TAbsSQL> FSQLEmpresas;
    std::unique_ptr<TAbsSQL> FSQLTipoPedidos;
    std::unique_ptr<TAbsSQL> FSQLValorVenda;
    std::unique_ptr<TAbsMemDataSet> FDataSetCache;
    QHash<qint32, std::shared_ptr<TAbsMemDataSet>> FCacheParametrosEmpresa;
    // The first company row's structure, which every other company's row shares.
    std::shared_ptr<TAbsMemDataSet> FModeloEmpresa;
    std::map<QString, std::unique_ptr<TAbsQuery>> FConsultas;
    QStringList FColunasSubstituidas;
    // The main tree's consumer customer follows every reconnection of the main database.
    bool FClienteNaConexao = false;
};
