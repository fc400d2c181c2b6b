#pragma once
#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "DateUtils.h"
#include "TBase.h"
#include "config/uT_SysCfgTipos.h"
#include "enums/TProgressOperacao.h"

class QObject;

class TDOZuGTIN;
class TCad_Produto;
class TCad_ProdutoCodigoBarra;
class TOtr_DfeSetCfgDOZu;
class TDataSet;

// Barcodes checked against the SEFAZ centralised GTIN registry (CCG): whether a code exists
// there, is released by its owner, and carries the product's NCM and CEST. The verdict goes
// to STATUS and VALIDADO of PRODUTO_CODIGO_BARRA.

enum TGtinConsulta : int { Gtin_Sefaz, Gtin_GS1 };
enum TGtinResultado : int {
    Gtin_Valido,
    Gtin_Erro,
    Gtin_Invalido,
    Gtin_Inexistente,
    Gtin_SituacaoInvalida,
    Gtin_ValidoNaoLiberado,
    GTin_ValidoSemNcm,
    GTin_ValidoNCMInvalido
};
enum TGtinVerificaTipo : int { GtinV_Grade, GTinV_Nota };

struct TGtinRecord {
    TGtinResultado Resultado = Gtin_Erro;
    QString ResultadoMensagem;
    TDateTime DataHora = 0;
    TGtinConsulta Fonte = Gtin_Sefaz;
    QString Descricao, NCM, CEST, Marca;
    double PesoBruto = 0, PesoLiquido = 0, Altura = 0, Comprimento = 0, Largura = 0;
    QString UrlImagem, GrupoDescricao, SubGrupoDescricao;
};

struct TResultValidaCadastro {
    bool PossuiValidacao = false;
    QString Validacao;
};

class TOtr_GTINVerificador : public TBase {
public:
    using TBase::TBase;
    virtual void ConfigurarEmpresa(qint32 pEmpresaId) = 0;
    virtual void ConfigurarTodasEmpresas() = 0;
    // Never raises: a failed call comes back as Gtin_Erro.
    virtual TGtinRecord Consultar(const QString &pGtin) = 0;
};

class TOtr_GTINVerificadorDozu : public TOtr_GTINVerificador {
public:
    explicit TOtr_GTINVerificadorDozu(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    ~TOtr_GTINVerificadorDozu() override;

    void ConfigurarEmpresa(qint32 pEmpresaId) override;
    // The first active company whose certificate loads.
    void ConfigurarTodasEmpresas() override;
    TGtinRecord Consultar(const QString &pGtin) override;

    TDOZuGTIN *Gtin() const { return FGtin.get(); }
    static TGtinResultado ResultadoDe(int pCStat);

private:
    std::unique_ptr<TDOZuGTIN> FGtin;
    TOtr_DfeSetCfgDOZu *FConfig = nullptr;
};

class TOtr_GTINVerificadorFactory {
public:
    // The SEFAZ verifier, configured (a configuration failure is shown as a toast, except the
    // certificate and test-database ones, and the verifier is returned all the same). There is
    // no GS1 source: Gtin_GS1 answers null.
    static TOtr_GTINVerificador *GetGtinValidador(TComponent *AOwner, TGtinConsulta pTipo, qint32 pEmpresa,
                                                  bool pTodasEmpresas);
};

class TOtr_GtinProdutoValidador : public TBase {
public:
    TOtr_GtinProdutoValidador(TBaseOwner AOwner, qint32 pEmpresa, TGtinProdutoPrioridade pPrioridade,
                              TGtinProdutoIncluir pIncluirDadosCCG, TAbsDataBase *pBase = nullptr,
                              bool pTodasEmpresas = false);
    ~TOtr_GtinProdutoValidador() override;

    void SetPrioridade(qint32 pEmpresa, TGtinProdutoPrioridade pPrioridade);
    TGtinRecord ConsultarGtin(const QString &pGtin, int pIndice);
    // Every barcode of the products of grade or invoice pID, in the database.
    TResultValidaCadastro ValidarCadastros(qint32 pID, TGtinVerificaTipo pTipoID, const QString &pNCM,
                                           const QString &pCEST, bool pRevalidar);

    int Verificadores() const { return FList.size(); }
    // The progress reports (sender, text, position, maximum, operation), as TAbsProgressEvent has them.
    std::function<void(QObject *, const QString &, int, int, TProgressOperacao)> onProgress;

    // The pauses between consultations (ms); tests make them instant.
    static std::function<void(int)> &Esperar();

    static constexpr const char *kSemInternet =
        "Não foi possivel verificar os codigos de barras pois o terminal está sem internet!.";

protected:
    static QString Digitos(const QString &pTexto);
    // Zeros on the left up to pTamanho, then the first pTamanho characters.
    static QString Alinhar(const QString &pTexto, int pTamanho);
    // Only Brazil's GS1 prefixes go to the registry.
    static bool PrefixoBrasileiro(const QString &pCodigo);
    void Progresso(const QString &pMensagem, int pPos, int pMax, TProgressOperacao pOperacao);
    // The verdict of a registry answer in the batch check, with the product's NCM and CEST.
    int StatusDe(const QString &pCodigo, const TGtinRecord &pResposta, const QString &pNCM, const QString &pCEST,
                 bool pProduto, QStringList &pMensagens);

    QList<TOtr_GTINVerificador *> FList;
    TGtinProdutoPrioridade FPrioridade = GtinPr_SomenteSefaz;
    TGtinProdutoIncluir FIncluirDadosCCG = GtinPrInc_NaoIncluir;
    bool FTodasEmpresas = false;
};

class TOtr_GTINProdutoValidadorProduto : public TOtr_GtinProdutoValidador {
public:
    using TOtr_GtinProdutoValidador::TOtr_GtinProdutoValidador;
    // The rows a product's barcode entity holds in memory (pCodigos: its record set), edited
    // and posted there; they reach the database when the product is saved.
    TResultValidaCadastro ValidarCadastroProduto(TDataSet *pCodigos, const QString &pNCM, const QString &pCEST,
                                                 bool pRevalidar);
    // A product being included filled from the registry's answer for the code of the barcode
    // entity's current row, as InsereDadosCCG says: description, weights, NCM and CEST, and the
    // brand, group and subgroup created or only noted in the observation. Tells only failures.
    TResultValidaCadastro IncluirDadosProduto(TCad_Produto *pProduto, TCad_ProdutoCodigoBarra *pProdutoCodigoBarra);

protected:
    // The source of the fill. No GS1 registry exists: the SEFAZ one stands in for it. The
    // caller frees what it answers.
    virtual TOtr_GTINVerificador *VerificadorDoCadastro();
};
