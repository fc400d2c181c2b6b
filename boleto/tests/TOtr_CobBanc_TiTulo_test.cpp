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
    EXPECT_EQ(t.DataVencimento(), 0);
}

TEST(TOtr_CobBanc_TiTulo, LocalDePagamentoEmBrancoEhODoBanco)
{
    TOtr_CobBanc_TiTulo t = TituloTeste("341");
    const QString lPadrao = QStringLiteral("ATE O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU\r\nAPOS O VENCIMENTO PAGUE SOMENTE NO ITAU");
    EXPECT_EQ(t.LocalPagamento(), lPadrao);
    t.SetLocalPagamento(QStringLiteral("   "));
    EXPECT_EQ(t.LocalPagamento(), lPadrao);
    t.SetLocalPagamento(QStringLiteral("  Qualquer banco  "));
    EXPECT_EQ(t.LocalPagamento(), QStringLiteral("  Qualquer banco  "));
}

TEST(TOtr_CobBanc_TiTulo, AssignCopiaPartesSemCompartilharEGuardaNroNota)
{
    auto lOrigem = std::make_unique<TOtr_CobBanc_TiTulo>(TituloTeste("341"));
    lOrigem->SetNroNota(QStringLiteral("NF-1"));
    TOtr_CobBanc_DiscriminacaoItem lItem;
    lItem.SetDescricao(QStringLiteral("Parafuso"));
    lItem.SetValor(2.5);
    lOrigem->DiscriminacaoItemList().Add(lItem);
    lOrigem->SetInstrucoes({QStringLiteral("Não receber após o vencimento")});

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
    ASSERT_EQ(lCopia.DiscriminacaoItemList().Count(), 1);

    lOrigem->Sacado().SetNome(QStringLiteral("Outro"));
    lOrigem->DiscriminacaoItemList().GetItem(0).SetDescricao(QStringLiteral("Mudado"));
    lOrigem.reset();
    EXPECT_EQ(lCopia.Sacado().Nome(), QStringLiteral("José da Silva"));
    EXPECT_EQ(lCopia.DiscriminacaoItemList().GetItem(0).Descricao(), QStringLiteral("Parafuso"));
    EXPECT_DOUBLE_EQ(lCopia.DiscriminacaoItemList().GetItem(0).Valor(), 2.5);
}

TEST(TOtr_CobBanc_TiTulo, AssignDeBancoSemClasseRecusaEDeixaODestinoComoEstava)
{
    TOtr_CobBanc_TiTulo lOrigem = TituloTeste("999");
    TOtr_CobBanc_TiTulo lDestino = TituloTeste("341", "1");
    EXPECT_THROW(lDestino.Assign(lOrigem), TExceptionValidacao);
    EXPECT_EQ(lDestino.NossoNumero(), QStringLiteral("1"));
    TOtr_CobBanc_TiTuloList lLista;
    EXPECT_THROW(lLista.Add(lOrigem), TExceptionValidacao);
    EXPECT_EQ(lLista.Count(), 0);
    EXPECT_THROW(lLista.GetItem(0), EListError);
}

TEST(T_InterfaceArquivoFactory, CodigosComparadosComoVieram)
{
    const auto a = T_InterfaceArquivoFactory::GetInterface(QStringLiteral("341"));
    const auto b = T_InterfaceArquivoFactory::GetInterface(QStringLiteral("341"));
    ASSERT_NE(dynamic_cast<TOtr_CobBanc_IntArq_Itau *>(a.get()), nullptr);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->GetCodigoBanco(), QStringLiteral("341"));
    EXPECT_EQ(T_InterfaceArquivoFactory::GetInterface(QStringLiteral("001"))->GetNomeBanco(),
              QStringLiteral("BANCO DO BRASIL S.A."));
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
    EXPECT_EQ(TBancoFunctions::getBancoByCodigo(QStringLiteral("083")), TBanc_Nenhum);
    EXPECT_EQ(TBancoFunctions::getLimiteNossoNumero(QStringLiteral("341")), 8);
    EXPECT_EQ(TBancoFunctions::getLimiteNossoNumero(QStringLiteral("001")), 7);
    EXPECT_THROW(TBancoFunctions::getLimiteNossoNumero(QStringLiteral("999")), TExceptionValidacao);
}

}  // namespace
