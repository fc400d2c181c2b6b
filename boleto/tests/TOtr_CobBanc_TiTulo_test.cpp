// The billing model: bank code and digit, defaults, payment place and copies; the factories.
#include <gtest/gtest.h>

#include "TTituloProprioTeste.h"
#include "uT_TipoComumException.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Dozu.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Itau.h"
#include "boleto/proprio/uT_InterfaceCobBancFactory.h"

namespace {

TEST(TOtr_CobBanc_Banco, CodigoComTresDigitosEVazioParaZeros)
{
    // A code is padded to three digits or cut to its last three, so "1" is stored as "001" and
    // "1341" as "341". A code of zeros alone is stored as an empty text, the same as no code at
    // all.
    const std::pair<const char *, const char *> kCasos[] = {
        {"1", "001"}, {"341", "341"}, {"0", ""}, {"000", ""}, {"", ""}, {"1341", "341"},
    };
    for (const auto &[lEntrada, lGuardado] : kCasos) {
        TOtr_CobBanc_Banco b;
        b.SetCodigo(QString::fromLatin1(lEntrada));
        EXPECT_EQ(b.Codigo().toStdString(), lGuardado) << lEntrada;
    }
    TOtr_CobBanc_Banco b;
    b.SetCodigo(QStringLiteral("1"));
    EXPECT_EQ(b.Digito(), QStringLiteral("9"));  // weights 2, 3, 4 from the right: sum 2, 11 - 2
    EXPECT_EQ(b.Nome(), QStringLiteral("BANCO DO BRASIL S.A."));
    // Clearing the code also clears the digit, which stays a plain empty text. The name is
    // stricter: with no code, or with one the bank table lacks such as 999, Nome throws instead of
    // returning a blank.
    b.SetCodigo(QString());
    EXPECT_EQ(b.Digito(), QString());
    EXPECT_THROW(b.Nome(), TExceptionValidacao);
    b.SetCodigo(QStringLiteral("999"));
    EXPECT_THROW(b.Nome(), TExceptionValidacao);
}

TEST(TOtr_CobBanc_TiTulo, ValoresIniciais)
{
    const TOtr_CobBanc_TiTulo t;
    EXPECT_EQ(t.TipoOcorrencia(), 255);
    EXPECT_EQ(t.EspecieDocumento(), TEspT_RC_Recibo);
    EXPECT_EQ(t.AceiteDocumento(), CobBancAd_Nao);
    EXPECT_EQ(t.EmissaoBoleto(), CobBancEB_ClienteEmite);
    EXPECT_EQ(t.TipoCobranca(), CobBancTipoCob_Simples);
    // Date 0 (30 December 1899) stands for a due date not yet set, so code that reads it must test
    // for 0 before using it as a real day.
    EXPECT_EQ(t.DataVencimento(), 0);
}

TEST(TOtr_CobBanc_TiTulo, LocalDePagamentoEmBrancoEhODoBanco)
{
    // TituloTeste never sets a payment place, so the first reading already shows the text that the
    // getter supplies for bank 341.
    TOtr_CobBanc_TiTulo t = TituloTeste("341");
    const QString lPadrao = QStringLiteral("ATE O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU\r\nAPOS O VENCIMENTO PAGUE SOMENTE NO ITAU");
    EXPECT_EQ(t.LocalPagamento(), lPadrao);
    // Blanks alone count as no payment place and bring the bank's text back.
    t.SetLocalPagamento(QStringLiteral("   "));
    EXPECT_EQ(t.LocalPagamento(), lPadrao);
    // A place with any visible text is returned exactly as given, outer spaces included; the
    // trimming only decides whether it is blank.
    t.SetLocalPagamento(QStringLiteral("  Qualquer banco  "));
    EXPECT_EQ(t.LocalPagamento(), QStringLiteral("  Qualquer banco  "));
}

TEST(TOtr_CobBanc_TiTulo, AssignCopiaPartesSemCompartilharEGuardaNroNota)
{
    // The source lives on the heap so that it can be destroyed before the copy is read for the
    // last time.
    auto lOrigem = std::make_unique<TOtr_CobBanc_TiTulo>(TituloTeste("341"));
    lOrigem->SetNroNota(QStringLiteral("NF-1"));
    TOtr_CobBanc_DiscriminacaoItem lItem;
    lItem.SetDescricao(QStringLiteral("Parafuso"));
    lItem.SetValor(2.5);
    lOrigem->DiscriminacaoItemList().Add(lItem);
    lOrigem->SetInstrucoes({QStringLiteral("Não receber após o vencimento")});

    // The destination starts with its own note number and two items. After Assign the note number
    // must still be NF-9, while the item count must be 1: the source's items replace the old ones
    // and are not appended to them.
    TOtr_CobBanc_TiTulo lCopia;
    lCopia.SetNroNota(QStringLiteral("NF-9"));
    lCopia.DiscriminacaoItemList().Add(lItem);
    lCopia.DiscriminacaoItemList().Add(lItem);
    lCopia.Assign(*lOrigem);

    EXPECT_EQ(lCopia.NroNota(), QStringLiteral("NF-9"));
    EXPECT_EQ(lCopia.NossoNumero(), QStringLiteral("12345678"));
    EXPECT_EQ(lCopia.Sacado().Endereco().Cidade(), QStringLiteral("São Paulo"));
    EXPECT_EQ(lCopia.Cedente().ContaBancaria().Banco().Codigo(), QStringLiteral("341"));
    EXPECT_EQ(lCopia.Instrucoes().size(), 1);
    // The blank payment place arrives as the bank's default text.
    EXPECT_TRUE(lCopia.fLocalPagamento.startsWith(QStringLiteral("ATE O VENCIMENTO")));
    // The count is asserted, not just expected, because the checks below read item 0, and GetItem
    // throws on an index outside the list.
    ASSERT_EQ(lCopia.DiscriminacaoItemList().Count(), 1);

    // Changing the source and then destroying it shows that the payer and the items were copied in
    // depth. With a shared part, the copy would show "Outro" or "Mudado", or would read freed
    // memory.
    lOrigem->Sacado().SetNome(QStringLiteral("Outro"));
    lOrigem->DiscriminacaoItemList().GetItem(0).SetDescricao(QStringLiteral("Mudado"));
    lOrigem.reset();
    EXPECT_EQ(lCopia.Sacado().Nome(), QStringLiteral("José da Silva"));
    EXPECT_EQ(lCopia.DiscriminacaoItemList().GetItem(0).Descricao(), QStringLiteral("Parafuso"));
    EXPECT_DOUBLE_EQ(lCopia.DiscriminacaoItemList().GetItem(0).Valor(), 2.5);
}

TEST(TOtr_CobBanc_TiTulo, AssignDeBancoSemClasseRecusaEDeixaODestinoComoEstava)
{
    // A title of an unknown bank can be built, since SetCodigo accepts 999; the refusal comes only
    // when the title is copied.
    TOtr_CobBanc_TiTulo lOrigem = TituloTeste("999");
    TOtr_CobBanc_TiTulo lDestino = TituloTeste("341", "1");
    EXPECT_THROW(lDestino.Assign(lOrigem), TExceptionValidacao);
    // The destination keeps its own number "1" and not the source's "12345678", so a refused
    // Assign leaves no half-copied number behind.
    EXPECT_EQ(lDestino.NossoNumero(), QStringLiteral("1"));
    TOtr_CobBanc_TiTuloList lLista;
    // Adding by reference meets the same refusal, and the list must not keep an empty slot for the
    // title that failed.
    EXPECT_THROW(lLista.Add(lOrigem), TExceptionValidacao);
    EXPECT_EQ(lLista.Count(), 0);
    EXPECT_THROW(lLista.GetItem(0), EListError);
}

TEST(T_InterfaceArquivoFactory, CodigosComparadosComoVieram)
{
    const auto a = T_InterfaceArquivoFactory::GetInterface(QStringLiteral("341"));
    // Two calls with one code must give two objects, so state held by one caller's instance is not
    // seen by another.
    const auto b = T_InterfaceArquivoFactory::GetInterface(QStringLiteral("341"));
    ASSERT_NE(dynamic_cast<TOtr_CobBanc_IntArq_Itau *>(a.get()), nullptr);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->GetCodigoBanco(), QStringLiteral("341"));
    EXPECT_EQ(T_InterfaceArquivoFactory::GetInterface(QStringLiteral("001"))->GetNomeBanco(),
              QStringLiteral("BANCO DO BRASIL S.A."));
    // The factory neither pads nor trims: "1" is refused here although TOtr_CobBanc_Banco would
    // turn it into "001". Pass it the code as the bank object stores it, not as it was typed.
    for (const char *lCodigo : {"41", "1", "", "999", "0341"})
        EXPECT_THROW(T_InterfaceArquivoFactory::GetInterface(QString::fromLatin1(lCodigo)), TExceptionValidacao) << lCodigo;
    // Santander's three codes each get the class that writes its own code.
    for (const char *lCodigo : {"033", "353", "008"})
        EXPECT_EQ(T_InterfaceArquivoFactory::GetInterface(QString::fromLatin1(lCodigo))->GetCodigoBanco(),
                  QString::fromLatin1(lCodigo));
    for (const char *lCodigo : {"33", "0353", "8"})
        EXPECT_THROW(T_InterfaceArquivoFactory::GetInterface(QString::fromLatin1(lCodigo)), TExceptionValidacao) << lCodigo;
    // The component's banks go through its file bridge, named from the bank table.
    for (const char *lCodigo : {"77", "077", "637"}) {
        // Bank 77 is accepted both with and without the leading zero, and GetCodigoBanco gives
        // back the spelling that was asked for.
        const auto lPonte = T_InterfaceArquivoFactory::GetInterface(QString::fromLatin1(lCodigo));
        EXPECT_NE(dynamic_cast<TOtr_CobBanc_IntArq_Dozu *>(lPonte.get()), nullptr) << lCodigo;
        EXPECT_EQ(lPonte->GetCodigoBanco(), QString::fromLatin1(lCodigo));
    }
    EXPECT_EQ(T_InterfaceArquivoFactory::GetInterface(QStringLiteral("637"))->GetNomeBanco(),
              TBancoFunctions::getNomeBanco(TBanc_Sofisa));
}

TEST(T_InterfaceWSFactory, PermissoesPorBanco)
{
    struct Caso {
        const char *Codigo;
        bool Inclusao, Consulta, Periodo, Alteracao, Baixa;
    };
    // The rows differ by operation: the three Santander codes lack the query by period, and 77
    // lacks alteration in both spellings. A bank without web service, or an empty code, answers
    // false to every question and does not throw.
    const Caso kCasos[] = {
        {"001", true, true, true, true, true},   {"353", true, true, false, true, true},
        {"033", true, true, false, true, true},  {"008", true, true, false, true, true},
        {"77", true, true, true, false, true},   {"077", true, true, true, false, true},
        {"341", false, false, false, false, false}, {"", false, false, false, false, false},
    };
    for (const Caso &c : kCasos) {
        const QString lCodigo = QString::fromLatin1(c.Codigo);
        SCOPED_TRACE(c.Codigo);
        EXPECT_EQ(T_InterfaceWSFactory::PermiteInclusao(lCodigo), c.Inclusao);
        EXPECT_EQ(T_InterfaceWSFactory::PermiteConsulta(lCodigo), c.Consulta);
        EXPECT_EQ(T_InterfaceWSFactory::PermiteConsultaPeriodo(lCodigo), c.Periodo);
        EXPECT_EQ(T_InterfaceWSFactory::PermiteAlteracao(lCodigo), c.Alteracao);
        EXPECT_EQ(T_InterfaceWSFactory::PermiteBaixa(lCodigo), c.Baixa);
    }
}

TEST(TBancoFunctions, TabelaDeBancosELimites)
{
    EXPECT_EQ(TBancoFunctions::getBancoByCodigo(QStringLiteral("1")), TBanc_BB);
    EXPECT_EQ(TBancoFunctions::getBancoByCodigo(QStringLiteral("77")), TBanc_Inter);
    // An unknown code gives TBanc_Nenhum here, whereas asking for its number limit below throws.
    // Callers of the lookup must therefore test the result themselves.
    EXPECT_EQ(TBancoFunctions::getBancoByCodigo(QStringLiteral("083")), TBanc_Nenhum);
    EXPECT_EQ(TBancoFunctions::getLimiteNossoNumero(QStringLiteral("341")), 8);
    EXPECT_EQ(TBancoFunctions::getLimiteNossoNumero(QStringLiteral("001")), 7);
    EXPECT_THROW(TBancoFunctions::getLimiteNossoNumero(QStringLiteral("999")), TExceptionValidacao);
}

}  // namespace

TEST(BancosBoletoInfo, LayoutsEWebServiceDosBancos)
{
    // Code 353 has no web service in this table, though T_InterfaceWSFactory permits operations
    // for it, so this flag can't stand in for those permissions.
    struct {
        const char *Codigo;
        bool C240, C400, Ws;
    } kCasos[] = {{"001", true, false, true},  {"033", true, false, true},   {"353", true, false, false},
                  {"077", false, true, true},  {"341", true, true, false},   {"104", true, false, false},
                  {"422", false, true, false}, {"748", true, false, false}};
    for (const auto &c : kCasos) {
        SCOPED_TRACE(c.Codigo);
        // The code is first turned into the bank's enum value and then into its row. A bank
        // without a row gives a null pointer, hence the assertion before the fields are read.
        const TBancoBoletoInfo *b = BancoBoletoInfo(TBancoFunctions::getBancoByCodigo(QLatin1String(c.Codigo)));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(QLatin1String(b->Codigo), QLatin1String(c.Codigo));
        // Layouts is a bit mask, so one bank can serve both widths, as 033 and 341 do.
        EXPECT_EQ((b->Layouts & LayoutBit(CobBancLA_CNAB240)) != 0, c.C240);
        EXPECT_EQ((b->Layouts & LayoutBit(CobBancLA_CNAB400)) != 0, c.C400);
        EXPECT_EQ(b->Layouts & LayoutBit(CobBancLA_Outro), 0);
        EXPECT_EQ(b->WebService, c.Ws);
    }
    // The exact size makes this test fail when a bank is added or removed, a reminder to extend
    // the cases above.
    EXPECT_EQ(BancosBoletoInfo().size(), 14u);
    EXPECT_EQ(BancoBoletoInfo(TBanc_Nenhum), nullptr);
}

TEST(EspeciesTitulo, CodigosSiglasETextos)
{
    EXPECT_EQ(EspeciesTitulo().size(), 33u);
    EXPECT_EQ(EspecieTitulo(TEspT_Outros).Codigo, 99);
    EXPECT_STREQ(EspecieTitulo(TEspT_Outros).Sigla, "OU");
    EXPECT_STREQ(EspecieTitulo(TEspT_NPR_NotaPromissoriaRural).Sigla, "NPR");
    EXPECT_EQ(EspecieTitulo(TEspT_NPR_NotaPromissoriaRural).Codigo, 13);
    EXPECT_EQ(CobrancaTextos::EspeciesTitulo().at(TEspT_Warrant), QStringLiteral("Warrant"));
    EXPECT_EQ(CobrancaTextos::Texto(CobrancaTextos::CnabStatus(), 4), QStringLiteral("Envio: Pré-Gerado"));
    EXPECT_EQ(CobrancaTextos::Texto(CobrancaTextos::TipoDataRetorno(), 1), QStringLiteral("Crédito"));
    EXPECT_EQ(CobrancaTextos::Texto(CobrancaTextos::StatusAlteracao(), 4), QStringLiteral("Cancelado"));
    EXPECT_EQ(CobrancaTextos::Texto(CobrancaTextos::TipoCobranca(), 7), QStringLiteral("Causionada (rápida com registro)"));
    EXPECT_EQ(CobrancaTextos::Texto(CobrancaTextos::ModeloImpressao(), 2), QStringLiteral("Dinâmico"));
    // An index with no text, negative ones included, gives an empty text and no exception.
    EXPECT_EQ(CobrancaTextos::Texto(CobrancaTextos::ChavePix(), 5), QString());
    EXPECT_EQ(CobrancaTextos::Texto(CobrancaTextos::LayoutArquivo(), -1), QString());
}

TEST(TOtr_CobBanc_TiTuloList, InsertSetItemIndexOfRemoveEFindInstanceOf)
{
    TOtr_CobBanc_TiTuloList l;
    auto *a = new TOtr_CobBanc_TiTulo();
    auto *b = new TOtr_CobBanc_TiTulo();
    auto *c = new TOtr_CobBanc_TiTulo();
    a->SetSeuNumero(QStringLiteral("A"));
    b->SetSeuNumero(QStringLiteral("B"));
    c->SetSeuNumero(QStringLiteral("C"));
    // Both inserts go to position 0, so b pushes a to position 1.
    l.Insert(0, a);
    l.Insert(0, b);  // the list keeps the object itself
    EXPECT_EQ(&l.GetItem(0), b);
    EXPECT_EQ(l.IndexOf(a), 1);
    TOtr_CobBanc_TiTulo lEstranho;
    EXPECT_EQ(l.IndexOf(&lEstranho), -1);
    EXPECT_EQ(l.Remove(&lEstranho), -1);
    // From here on the pointer a dangles and must not be used again.
    l.SetItem(1, c);  // a is destroyed
    EXPECT_EQ(l.GetItem(1).SeuNumero(), QStringLiteral("C"));
    // Remove returns the position the object had, here 0, and c moves down into it.
    EXPECT_EQ(l.Remove(b), 0);
    EXPECT_EQ(l.Count(), 1);
    EXPECT_EQ(l.FindInstanceOf<TOtr_CobBanc_TiTulo>(), 0);
    // The second argument is where the search starts. Only position 0 is left, so a search from 1
    // finds nothing.
    EXPECT_EQ(l.FindInstanceOf<TOtr_CobBanc_TiTulo>(true, 1), -1);
    // With one title in the list, 5 and -1 both lie outside it and must raise an error instead of
    // being adjusted.
    EXPECT_THROW(l.Insert(5, new TOtr_CobBanc_TiTulo()), EListError);
    EXPECT_THROW(l.SetItem(-1, new TOtr_CobBanc_TiTulo()), EListError);
}
