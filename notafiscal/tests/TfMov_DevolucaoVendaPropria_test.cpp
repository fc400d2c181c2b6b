/*
 * Works the return screen by keyboard on four prepared invoices, of which just one can be
 * returned. The setup replaces the application's exception handler, the question and notice
 * handlers and the callback that opens an invoice, so that messages land in Erros and the ID of
 * the return made lands in Aberta. After the script, the test compares the errors, the rows of the
 * search and, when a return is expected, the saved records. The teardown removes those handlers
 * because they are global and refer to the test object.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "BaseNotaFiscal.h"
#include "TAbsDataSetPaginado.h"
#include "TPZ_Interface.h"
#include "TPortaMensagem.h"
#include "config/settings/TSysCfgGeral.h"
#include "notafiscal/TCns_NotaFiscal.h"
#include "notafiscal/forms/TfMov_DevolucaoVendaPropria.h"
#include "testkit/tela/RoteiroTela.h"

// The own-sale return screen worked by keys: which invoices its search lists,
// its refusals, and "Gerar" saving the return of the row chosen.

namespace {

struct CasoDevolucaoTela {
    const char *nome;
    // Null when the case needs no change to the prepared data.
    const char *sql;  // run before the screen opens
    std::vector<Passo> roteiro;
    // The messages joined by "|", or empty when none is expected.
    const char *erros;
    const char *linhas;  // the invoice IDs listed afterwards, "-" for a closed search
    int itensGerados;    // items of the return made, -1: none made
};

const Passo kPesquisar{.foco = "Btn_Pesquisar", .tecla = Qt::Key_Space};
const Passo kGerar{.foco = "Btn_Executar", .tecla = Qt::Key_Space};

// An empty linhas means that the search is open without rows, as for customer 32, who has no
// invoices, while "-" means it was never opened or was closed by F4. The pairs of Backspace erase
// the two digits of a code, such as "32", one key at a time.
const CasoDevolucaoTela kCasos[] = {
    // An NFC-e, a sale without its XML and a purchase are never offered.
    {"lista_so_vendas_proprias_com_xml", nullptr, {kPesquisar}, "", "10", -1},
    {"gera_a_devolucao_da_linha", nullptr, {kPesquisar, kGerar}, "", "10", 2},
    {"cliente_sem_vendas_nao_lista", nullptr, {{.foco = "BtnEd_Cliente", .texto = "32", .tecla = Qt::Key_Tab}, kPesquisar},
     "", "", -1},
    {"cliente_filtra_e_vazio_nao_filtra", nullptr,
     {{.foco = "BtnEd_Cliente", .texto = "32", .tecla = Qt::Key_Tab}, kPesquisar,
      {.foco = "BtnEd_Cliente", .tecla = Qt::Key_Backspace}, {.tecla = Qt::Key_Backspace}, {.tecla = Qt::Key_Tab},
      kPesquisar},
     "", "10", -1},
    {"f4_limpa_e_fecha", nullptr,
     {{.foco = "BtnEd_Cliente", .texto = "31", .tecla = Qt::Key_Tab}, kPesquisar, {.tecla = Qt::Key_F4}}, "", "-", -1},
    // A code that is not a company leaves the edit on exit.
    {"nao_empresa_recusa_a_pesquisa", nullptr,
     {{.foco = "BtnEd_Empresa", .tecla = Qt::Key_Backspace}, {.tecla = Qt::Key_Backspace},
      {.texto = "31", .tecla = Qt::Key_Tab}, kPesquisar},
     "Selecione uma Empresa!", "-", -1},
    {"gerar_sem_nota", nullptr, {kGerar}, "Selecione uma Nota Fiscal!", "-", -1},
    {"sem_tipo_de_devolucao", "update TIPO_PEDIDO set NOTA_FISCAL_IMPRIME = 'N' where ID = 7", {kPesquisar, kGerar},
     "Não há um Tipo de Pedido de Devolução de venda de emissão própria cadastrado!", "10", -1},
};

class TelaDevolucaoVendaPropria : public BaseNotaFiscal, public testing::WithParamInterface<CasoDevolucaoTela> {
protected:
    void SetUp() override
    {
        BaseNotaFiscal::SetUp();
        if (HasFatalFailure())
            return;
        TPZ_Interface::InstalarPortaMensagem();
        // Collects errors raised while the screen handles the keys, which would not reach the test
        // as exceptions. The library's own Exception gives its Message; other standard exceptions
        // fall back on what().
        Application().OnException = [this](const std::exception &E) {
            const auto *e = dynamic_cast<const Exception *>(&E);
            Erros << (e ? e->Message() : QString::fromUtf8(E.what()));
        };
        // Questions are answered yes at once, so the script never waits for a dialog.
        TPortaMensagem::SetPerguntar([](const QString &, bool) { return true; });
        TPortaMensagem::SetAvisar([](const QString &) {});
        // Stands in for opening the invoice screen: the ID is just recorded, and the test compares
        // it with NotaGerada.
        TfMov_DevolucaoVendaPropria::AbrirNota() = [this](qint32 pId) { Aberta = pId; };
        GSysCfg()->Geral()->MultiEmpresa = true;
        // The screen starts with company 21, so most scripts can search without typing one. The
        // refusal case erases that code and types 31, a customer.
        GSysCfg()->Geral()->CfgDefault()->EmpresaId = 21;
        Executar(QStringLiteral("update CADASTRO set FANTASIA = 'LOJA E1' where ID = 21"));
        Executar(QStringLiteral("insert into CFOP (ID, CFOP, NATUREZA_OPERACAO) values (11, '1202', 'DEVOLUCAO')"));
        // The type that the generated return must use. One case sets NOTA_FISCAL_IMPRIME to 'N'
        // here, and "Gerar" then finds no suitable type and refuses.
        Executar(QStringLiteral("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, NOTA_FISCAL_IMPRIME, FK_CFOP_ESTADUAL, "
                                "FK_CFOP_ESTADUAL_SUB_TRIB) values (7, 2, 'DEVOLUCAO DE VENDA', 'S', 11, 11)"));
        Executar(QStringLiteral("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, NOTA_FISCAL_IMPRIME) values "
                                "(8, 1, 'COMPRA', 'S')"));
        // Invoice 10 meets all the conditions. Each of the other three differs from it in one
        // point: the model for 11, the missing XML for 12, the order type for 13.
        Nota(10, 1, 24, true);
        Nota(11, 1, 33, true);
        Nota(12, 1, 24, false);
        Nota(13, 8, 24, true);
    }
    // The lambdas installed in SetUp capture this, so leaving them in place would let later code
    // call into a destroyed test.
    void TearDown() override
    {
        TfMov_DevolucaoVendaPropria::AbrirNota() = {};
        Application().OnException = {};
        TPortaMensagem::SetPerguntar({});
        TPortaMensagem::SetAvisar({});
        BaseNotaFiscal::TearDown();
    }
    // Two items of product 101; the sale's authorised XML when pXml.
    void Nota(int pId, int pTipo, int pModelo, bool pXml)
    {
        // The marker %1 occurs twice, and arg replaces both, so the invoice number equals the ID.
        Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, "
                                "CALCULO_TIPO, MODELO_DOC_FISCAL, NRO_NOTA, SERIE, FK_CFOP, EMISSAO_TIPO, DATA_EMISSAO, "
                                "DATA_HORA_EMISSAO) values (%1, 21, 31, %2, 1, 1, %3, %1, '1', 1, 0, current_date, "
                                "current_timestamp)")
                     .arg(pId)
                     .arg(pTipo)
                     .arg(pModelo));
        // IDs such as 1001 and 1002 for invoice 10 stay distinct between invoices, because s never
        // reaches 100.
        for (int s = 1; s <= 2; ++s)
            Executar(QStringLiteral("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO, SEQUENCIA, QUANTIDADE, "
                                    "VALOR_UNITARIO, FK_CFOP, FK_SITUACAO_TRIB) values (%1, %2, 101, %3, 1, 100, 1, 1)")
                         .arg(pId * 100 + s)
                         .arg(pId)
                         .arg(s));
        if (pXml)
            Executar(QStringLiteral("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO, CHAVE_ACESSO) values "
                                    "(%1, %1, 0, '3526122100000000012155001%1')")
                         .arg(pId));
    }
    QStringList Erros;
    // Zero means that no return has been opened; the cases with itensGerados at -1 require it to
    // stay so.
    qint32 Aberta = 0;
};

TEST_P(TelaDevolucaoVendaPropria, PeloTeclado)
{
    const CasoDevolucaoTela &c = GetParam();
    if (c.sql)
        Executar(QString::fromUtf8(c.sql));
    // Counted after the case's SQL and before the screen opens, so any difference at the end comes
    // from the script.
    const int lNotas = Inteiro(QStringLiteral("select count(*) from NOTA_FISCAL"));
    std::unique_ptr<TfMov_DevolucaoVendaPropria> f(TComponent::Create<TfMov_DevolucaoVendaPropria>(nullptr));
    f->resize(1100, 560);
    f->show();
    QApplication::setActiveWindow(f.get());
    QApplication::processEvents();
    EXPECT_EQ(f->findChild<QTabWidget *>(QStringLiteral("PgCtrl_Principal"))->isTabVisible(1), false);
    TocarPassos(f.get(), c.roteiro);
    QApplication::processEvents();
    if (std::string(c.nome) == "gera_a_devolucao_da_linha")
        SalvarTela(f.get(), QStringLiteral("TfMov_DevolucaoVendaPropria"));
    EXPECT_EQ(Erros.join(QLatin1Char('|')).toStdString(), std::string(c.erros));
    QStringList lLinhas;
    TAbsDataSetPaginado *d = f->Consulta()->DtSet();
    // A closed search is not walked; it is reported as "-" below, which keeps it apart from an
    // open one without rows.
    if (d->Active())
        for (d->First(); !d->Eof(); d->Next())
            lLinhas << d->FieldByName(QStringLiteral("ID"))->AsString();
    EXPECT_EQ((d->Active() ? lLinhas.join(QLatin1Char(',')) : QStringLiteral("-")).toStdString(), std::string(c.linhas));
    // No return expected: nothing was opened and the number of invoices is unchanged, so a refusal
    // must not leave a half-made record behind.
    if (c.itensGerados < 0) {
        EXPECT_EQ(Aberta, 0);
        EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from NOTA_FISCAL")), lNotas);
        return;
    }
    ASSERT_NE(Aberta, 0) << "the return opens";
    EXPECT_EQ(Aberta, f->NotaGerada());
    // Puts the return's order type, customer, item count and linked invoice into one text. For the
    // generating case this is "7/31/2/10": type 7, customer 31, both items copied, and a
    // NOTA_FISCAL_LOTE row leading from the return to invoice 10.
    EXPECT_EQ(Valor(QStringLiteral("select FK_TIPO_PEDIDO || '/' || FK_CADASTRO || '/' || (select count(*) from "
                                   "NOTA_FISCAL_ITEM I where I.FK_NOTA_FISCAL = N.ID) || '/' || (select list("
                                   "FK_NOTA_FISCAL_DESTINO) from NOTA_FISCAL_LOTE L where L.FK_NOTA_FISCAL_ORIGEM = N.ID) "
                                   "from NOTA_FISCAL N where ID = %1")
                        .arg(Aberta))
                  .AsString()
                  .toStdString(),
              "7/31/" + std::to_string(c.itensGerados) + "/10");
}

INSTANTIATE_TEST_SUITE_P(Casos, TelaDevolucaoVendaPropria, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
