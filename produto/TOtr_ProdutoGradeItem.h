#pragma once
#include <QHash>
#include <QSet>
#include <QStringList>
#include <functional>
#include <vector>

#include "TBase.h"
#include "Variant.h"
#include "config/settings/TSysCfgGeral.h"
#include "enums/TProdutoGradeEZelnar.h"
#include "enums/TProdutoGradeImagem.h"
#include "enums/TProdutoGradePeso.h"
#include "enums/TProdutoGradeTipo.h"

// One value a grade offers in a dimension (size, colour or specification).
// A null ID is the row without value ("Nenhum" or "SEM INFO.").
struct TValorGrade {
    Variant ID;
    QString Texto;
    bool Selecionado = false;
};

// One variant of the grade: ID is its PRODUTO_GRADE_ITEM and ProdutoID its
// product when it exists already, both null for one still to be created.
struct TCombinacaoGrade {
    Variant ID;
    Variant ProdutoID;
    Variant TamanhoID;
    Variant CorID;
    Variant EspecificacaoID;
    bool Selecionado = false;
};

// The grade-item editor: the sizes, colours and specifications chosen for a
// grade, the combinations they make, and the writing of one product per
// combination with the grade's data and sub-records. Variants are never
// deleted: those no longer wanted are deactivated.
class TOtr_ProdutoGradeItem : public TBase {
public:
    enum TLista { kTamanho = 0, kCor = 1, kEspecificacao = 2 };
    using TProgresso = std::function<void(const QString &pTexto, int pPosicao, int pMaximo)>;

    explicit TOtr_ProdutoGradeItem(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);

    std::vector<TValorGrade> &Lista(int pX) { return FListas[pX]; }
    std::vector<TCombinacaoGrade> &Final() { return FFinal; }

    qint32 TemplateID() const { return FTemplateID; }
    // 0 or less: the modes of the general configuration; else those of the template.
    void SetTemplateID(qint32 pValue);
    TProdutoGradePeso ModoPeso() const { return FModoPeso; }
    TProdutoGradeImagem ModoImagem() const { return FModoImagem; }
    TProdutoGradeEZelnar ModoEZelnar() const { return FModoEZelnar; }

    TProgresso ProgressEvent;

    virtual void LoadFromDB(qint32 pGradeID);
    virtual void MarcaDesmarca(int pX, int pLinha);
    void DesmarcaTodos(int pX);
    virtual void MarcaDesmarcaFinal(int pLinha) { (void)pLinha; }
    // Writes every selected combination and deactivates the grade's other
    // variants, all in one transaction: a failure leaves the database as it was.
    virtual void Execute(qint32 pGradeID, bool pAtualizaPreco) { (void)pGradeID, (void)pAtualizaPreco; }
    virtual void ValidarRegistroItens();
    void ValidarRegistroItensDinamicos();

    void InativarTodosProdutos(qint32 pGradeID);
    // The grade's conversions onto every variant, active or not, matched by UUID;
    // nothing else of the variants changes.
    void AtualizarConversoesVariantes(qint32 pGradeID);
    void AtivarTodosProdutos(qint32 pGradeID);

    // The grade's colours that have active variants.
    const QList<qint32> &CoresComImagem() const { return FCoresImagem; }

    // The variant's description: the grade's, then the size as typed and the
    // colour and specification in capitals, cut at 80 characters.
    static QString MontarDescricao(const QString &pGrade, const QString &pTamanho, const QString &pCor,
                                   const QString &pEspecificacao);
    QString DescricaoTamanho(const Variant &pID);
    QString DescricaoCor(const Variant &pID);
    QString DescricaoEspecificacao(const Variant &pID);
    // Letters, digits, "-" and backspace of the trimmed text, a space as "-"; nothing else.
    static QString LimparTextoUrl(const QString &pTexto);

protected:
    // The walk over Final(): update or create each selected combination, then
    // deactivate the rest. Final() is empty afterwards, however it ends.
    void GravarCombinacoes(qint32 pGradeID, bool pAtualizaPreco);
    qint32 GerarProduto(qint32 pGradeID, const TCombinacaoGrade &pItem, bool pAtualizaPreco);
    void AtualizarProduto(qint32 pGradeID, const TCombinacaoGrade &pItem, bool pAtualizaPreco);
    void InativarRestantes(qint32 pGradeID, const QList<qint32> &pManter);
    void Progresso(const QString &pTexto, int pPosicao, int pMaximo);

    // Statements in the editor's transaction.
    std::vector<std::vector<Variant>> Selecionar(const QString &pSQL, const std::vector<Variant> &pValores = {});
    void Executar(const QString &pSQL, const std::vector<Variant> &pValores = {});

private:
    struct TSincronia;
    static TSincronia Conversoes();
    void CarregarGrade(qint32 pGradeID);
    const QSet<QString> &Colunas(const QString &pTabela);
    void Sincronizar(const TSincronia &pS, qint32 pGradeID, qint32 pProdutoID, bool pNovo);
    void SincronizarTudo(qint32 pGradeID, qint32 pProdutoID, bool pNovo, bool pAtualizaPreco,
                         const QString &pCodigoBarra);
    void CopiarDoTamanho(qint32 pGradeID, qint32 pProdutoID, const Variant &pTamanhoID);
    // The first other active variant of the colour that has rows in pTabela; null when none.
    Variant VarianteDaCorCom(const QString &pTabela, qint32 pGradeID, qint32 pProdutoID, const Variant &pCorID);
    void CopiarImagensDaCor(qint32 pGradeID, qint32 pProdutoID, const Variant &pCorID);
    void CopiarVideosDaCor(qint32 pGradeID, qint32 pProdutoID, const Variant &pCorID);
    void SincronizarBeneficios(qint32 pGradeID, qint32 pProdutoID, bool pNovo);
    void DefinirUrlAmigavel(qint32 pGradeID, qint32 pProdutoID, bool pNovo);
    QString Texto(const QString &pTabela, const QString &pCampo, const Variant &pID);

    std::vector<TValorGrade> FListas[3];
    std::vector<TCombinacaoGrade> FFinal;
    QList<qint32> FCoresImagem;
    qint32 FTemplateID = 0;
    TProdutoGradePeso FModoPeso = TPrgPs_Grade;
    TProdutoGradeImagem FModoImagem = TPrgImg_Cor;
    TProdutoGradeEZelnar FModoEZelnar = TPrgEZl_Grade;
    QHash<QString, QSet<QString>> FColunas;
    QHash<QString, Variant> FGrade;  // the grade row of the run, by column
};

// Sizes, colours and specifications are chosen in three lists; the
// combinations are every selected size by colour by specification.
class TOtr_ProdutoGradeItemCompleto : public TOtr_ProdutoGradeItem {
public:
    using TOtr_ProdutoGradeItem::TOtr_ProdutoGradeItem;
    void LoadFromDB(qint32 pGradeID) override;
    void Execute(qint32 pGradeID, bool pAtualizaPreco) override;
    // Never refuses: a list with nothing chosen takes its row without value.
    void ValidarRegistroItens() override;
};

// The combinations are typed one by one.
class TOtr_ProdutoGradeItemDinamico : public TOtr_ProdutoGradeItem {
public:
    using TOtr_ProdutoGradeItem::TOtr_ProdutoGradeItem;
    void LoadFromDB(qint32 pGradeID) override;
    void MarcaDesmarcaFinal(int pLinha) override;
    void Execute(qint32 pGradeID, bool pAtualizaPreco) override;
    // Adds the combination, or selects again the one already listed with the
    // same three values (keeping its variant).
    void GravarItemDinamico(const Variant &pTamanhoID, const Variant &pCorID, const Variant &pEspecificacaoID);
};

// The editor of the kind the general configuration names; the caller frees it.
TOtr_ProdutoGradeItem *GetProdutoGradeItem(TProdutoGradeTipo pTipo, TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
