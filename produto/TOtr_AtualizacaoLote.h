#pragma once
#include <QString>
#include <QtGlobal>

#include "Variant.h"

class TAbsDataBase;

// The code of the ICMS tax situation whose "code - name" text this is; null for
// an empty text or one of no situation.
Variant CodigoCstIcms(const QString &pTexto);

// The batch fiscal updates: products and their variants picked by filters get,
// at once, new fiscal data. Every change is set-based (no product row comes to
// the workstation), and every tab's statements run in one transaction of their
// own, so a failure part-way leaves nothing of that run behind.

// Which products and variants a batch reaches; an empty or zero filter is none.
// A variant is picked by its own classification, CEST and subgroup.
struct TFiltroLote {
    QString Ncm;   // CLASSIFICACAO of CLASSIFICACAO_FISCAL
    QString Cest;  // CODIGO of CEST
    qint32 Grupo = 0;
    qint32 SubGrupo = 0;
    QString Descricao;  // contained in the product's description (products only)
};

// "Tributações": the taxes of one fiscal group's rows.
struct TLoteTributos {
    qint32 GrupoFiscal = 0;
    QString Ncm;
    QString Cest;
    // A column set on every row in scope (Todos), or only where it holds Atual.
    struct TTroca {
        bool Atualizar = false;
        bool Todos = false;
        Variant Atual;
        Variant Novo;
    };
    TTroca IpiPercentual, IpiCst, PisPercentual, PisCst, CofinsPercentual, CofinsCst;
    // A column set on every row in scope; a null value empties it.
    struct TValor {
        bool Atualizar = false;
        Variant Valor;
    };
    TValor Icms, Fcp, ReducaoST, BeneficioCodigo, DiferimentoPercentual;
    // The per-item benefit codes of one kind are replaced (none when the code is empty).
    bool BeneficioItem = false;
    int BeneficioTipo = 0;
    QString BeneficioItemCodigo;

    bool AlgoMarcado() const;
};

// "Base Legal / Pauta Fiscal ": origin, ICMS CSTs and legal bases of one group's
// rows for one NCM (and CEST), and the CEST of that NCM's products.
struct TLoteBaseLegal {
    qint32 GrupoFiscal = 0;
    QString Ncm;
    QString FiltroCest;
    TLoteTributos::TValor Origem, CstInterno, BaseLegalInterno, CstInterestadual, BaseLegalInterestadual,
        PautaInterno, PautaInterestadual;
    bool AtualizarCest = false;
    QString Cest;  // the new one; empty or unknown empties the products' CEST

    bool AlgoMarcado() const;
};

class TOtr_AtualizacaoLoteInfoFiscal {
public:
    explicit TOtr_AtualizacaoLoteInfoFiscal(TAbsDataBase *pBD = nullptr);

    // Raises TExceptionValidacao without the group; false (nothing written) when no box is ticked.
    bool ExecutarTributos(const TLoteTributos &p);
    bool ExecutarBaseLegal(const TLoteBaseLegal &p);
    // Each product's row of group pOrigem onto its row of pDestino (made when missing).
    // Returns the rows copied.
    int CopiarAbaFiscal(const QString &pOrigem, const QString &pDestino);

private:
    TAbsDataBase *FBD;
};

// "Reforma Tributária": one IBS/CBS CST and cClassTrib pair for every product
// and variant in scope, updating the rows there are and making the missing ones.
class TOtr_AtualizacaoLoteReformaTributaria {
public:
    explicit TOtr_AtualizacaoLoteReformaTributaria(TAbsDataBase *pBD = nullptr);
    TFiltroLote Filtro;
    QString CST;
    QString cClassTrib;
    void Execute();

private:
    TAbsDataBase *FBD;
};

// Which invoice detail group a product's PRODUTO_DETALHAMENTO row holds.
enum TTipoEspecificacaoLote { TpEsp_Medicamentos = 2, TpEsp_Armamentos = 3, TpEsp_Combustiveis = 4, TpEsp_PapelImune = 5 };
enum TTipoAtualizacaoDet { TpAtlzcDet_Update, TpAtlzcDet_UpdateAndInsert };

// "Detalhamento": chosen columns of the products' detail rows of one type.
class TOtr_AtualizacaoLoteDetalhamento {
public:
    explicit TOtr_AtualizacaoLoteDetalhamento(TAbsDataBase *pBD = nullptr);
    TTipoAtualizacaoDet TipoAtualizacao = TpAtlzcDet_Update;
    TFiltroLote Filtro;
    int TipoEspecificacao = TpEsp_Medicamentos;
    QString CodANVISA, MotivoIsencao, DescricaoArma, AutCODIF, ANPDescricao, NroRECOPI;
    double PMC = 0, AliqCID = 0, GLPPercentual = 0, GNNPercentual = 0, GNIPercentual = 0, PartidaValor = 0;
    int TipoArma = 0;
    qint32 CodigoANP = 0;
    bool Att_CodANVISA = false, Att_PMC = false, Att_MotivoIsencao = false, Att_TipoArma = false,
         Att_DescricaoArma = false, Att_CodigoANP = false, Att_AutCODIF = false, Att_AliqCID = false,
         Att_ANPDescricao = false, Att_GLPPercentual = false, Att_GNNPercentual = false,
         Att_GNIPercentual = false, Att_PartidaValor = false, Att_NroRECOPI = false;
    QString Mensagem;

    // True, with the reason in Mensagem, when the input cannot be run.
    bool Validacao();
    void Execute();

private:
    TAbsDataBase *FBD;
};

// Moves the products and variants of one NCM (and CEST) to another NCM, and
// rewrites their fiscal rows of one group: origin, ICMS CSTs and legal bases.
class TOtr_AtualizacaoLoteClassificacaoFiscal {
public:
    explicit TOtr_AtualizacaoLoteClassificacaoFiscal(TAbsDataBase *pBD = nullptr);
    QString FiltroGrupoFiscal;
    QString FiltroClassificacaoFiscal;
    QString FiltroCest;
    QString ClassificacaoFiscal;
    QString ClassSemSimilarDescricao;
    QString TIPIDescricao;
    int OrigemMercadoria = -1;
    QString CSTICMSInternoText;
    QString BaseLegalVendasEstado;
    QString CSTICMSInterestadualText;
    QString BaseLegalVendasInterestadual;
    QString CestCodigo;

    // The screen's checks before asking; TExceptionValidacao with the first fault.
    void Validar();
    void Execute();

private:
    TAbsDataBase *FBD;
};
