/*
 * Gives tests a product entity with barcode, supplier and conversion children over a temporary
 * database, with the configuration tree started in memory. SetUp prepares the environment,
 * configuration, rows and sequences before creating the entities, and TearDown undoes this in
 * reverse. A typical test calls Novo, changes fields through P, and compares the text from Salvar.
 */
#pragma once
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "BaseProduto.h"
#include "TAbsDtSet.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "produto/TCad_Produto.h"
#include "produto/TCad_ProdutoCodigoBarra.h"
#include "produto/TCad_ProdutoConversao.h"
#include "produto/TCad_ProdutoFornecedor.h"

// A product entity with its barcodes and suppliers, over the units of
// BaseProduto and the configuration tree of a started program.
class BaseCadastroProduto : public BaseProduto {
public:
    using BaseTemporaria::Executar;
    using BaseTemporaria::Valor;
    void SetUp() override
    {
        BaseProduto::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it is checked here
        // before its database is used.
        if (HasFatalFailure())
            return;
        FBaseAnterior = qgetenv("ZELNAR_BASE_DIR");
        // Set before INICIALIZAR, so anything reading the variable during start-up sees this
        // test's own folder.
        qputenv("ZELNAR_BASE_DIR", FPastaBase.path().toUtf8());
        TSysCfgGlobals::INICIALIZAR();
        GSysCfg()->Carregado = true;
        // The three suppliers differ in STATUS (1, 2 and 0), so tests can tell how each status is
        // treated.
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_FORNECEDOR, STATUS) "
                                "values (50, 'FORNECE BEM LTDA', 'FORNECE BEM', 'S', 1)"));
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_FORNECEDOR, STATUS) "
                                "values (51, 'PARADO LTDA', 'PARADO', 'S', 2)"));
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_FORNECEDOR, STATUS) "
                                "values (52, 'SEM SITUACAO LTDA', 'SEM SITUACAO', 'S', 0)"));
        // Fixed starting points keep generated ids the same from run to run.
        Executar(QStringLiteral("alter sequence GEN_PRODUTO restart with 56"));
        Executar(QStringLiteral("alter sequence GEN_PRODUTO_CODIGO_BARRA restart with 100"));
        p.reset(TBase::Create<TCad_Produto>(nullptr, FBase.get()));
        // The three children are owned by p; these raw pointers become invalid when p is reset.
        cb = TBase::Create<TCad_ProdutoCodigoBarra>(p.get());
        forn = TBase::Create<TCad_ProdutoFornecedor>(p.get());
        conv = TBase::Create<TCad_ProdutoConversao>(p.get());
        // The lambda reads the flag at each call, so a test may change FFase2027 after SetUp.
        forn->Fase2027 = [this] { return FFase2027; };
    }
    void TearDown() override
    {
        // The entities go first, while the configuration and the database they work on still
        // exist.
        p.reset();
        TSysCfgGlobals::FINALIZAR();
        qputenv("ZELNAR_BASE_DIR", FBaseAnterior);
        BaseProduto::TearDown();
    }
    TSysCfgGeral *Geral() { return GSysCfg()->Geral(); }
    TField *P(const char *c) { return p->Campo(QLatin1String(c)); }
    // A new product that passes every save check.
    void Novo(const char *pDescricao = "CABO USB")
    {
        p->Incluir();
        P("DESCRICAO")->SetAsString(QString::fromUtf8(pDescricao));
        P("FK_PRODUTO_UNIDADE")->SetAsInteger(1);
    }
    // The message of the refusal, or "<sem erro>".
    std::string Salvar()
    {
        // Both steps share one capture, so a refusal by either is returned, and a refusal in
        // Gravar skips SendToDB.
        return Mensagem([this] {
                   p->Gravar();
                   p->SendToDB();
               })
            .toStdString();
    }
    // Counts rows in the table, not in the entity, so it shows whether a save really reached the
    // database.
    int Produtos() { return Valor(QStringLiteral("select count(*) from PRODUTO")).AsInteger(); }

    std::unique_ptr<TCad_Produto> p;
    TCad_ProdutoCodigoBarra *cb = nullptr;
    TCad_ProdutoFornecedor *forn = nullptr;
    TCad_ProdutoConversao *conv = nullptr;
    bool FFase2027 = false;
    QTemporaryDir FPastaBase;
    QByteArray FBaseAnterior;
};
