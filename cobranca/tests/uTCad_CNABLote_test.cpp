#include <gtest/gtest.h>

#include <memory>

#include "BaseCobranca.h"
#include "TAbsSchema.h"
#include <algorithm>
#include "TAbsMemDataSet.h"
#include "TField.h"
#include "cobranca/uTCad_CNABLote.h"
#include "cobranca/uTCad_ContaCorrenteBoleto.h"
#include "cobranca/uTCns_ContaCorrenteConfigLoader.h"

namespace {

QString S(const char *p)
{
    return QString::fromUtf8(p);
}

// Configuration 10 (account 341, not principal) and 11 (account 341, principal),
// saved through the entity; instalment 70 of account 341.
class Registros : public BaseCobranca {
protected:
    void SetUp() override
    {
        BaseCobranca::SetUp();
        if (HasFatalFailure())
            return;
        Executar(S("update CONTA_CORRENTE set JUROS_PERCENTUAL = 0.033 where ID = 341"));
        Configuracao(S("NAO PRINCIPAL"), S("N"), S("segredo-10"), S("/remessa/10"));
        Configuracao(S("PRINCIPAL"), S("S"), S("segredo-11"), S("/remessa/11"));
        Executar(S("insert into CONTA (ID, FK_EMPRESA) values (1, 21)"));
        Executar(S("insert into CONTA_PARCELA (ID, FK_CONTA, FK_CONTA_CORRENTE) values (70, 1, 341)"));
    }
    qint32 Configuracao(const QString &pDescricao, const QString &pPrincipal, const QString &pSegredo,
                        const QString &pRemessa)
    {
        std::unique_ptr<TCad_ContaCorrenteBoleto> c(TBase::Create<TCad_ContaCorrenteBoleto>(nullptr));
        c->Incluir();
        c->Campo(S("FK_CONTA_CORRENTE"))->SetAsInteger(341);
        c->Campo(S("DESCRICAO"))->SetAsString(pDescricao);
        c->Campo(S("CODIGO_CEDENTE"))->SetAsString(S("123"));
        c->Campo(S("CARTEIRA"))->SetAsString(S("109"));
        c->Campo(S("PRINCIPAL"))->SetAsString(pPrincipal);
        c->Campo(S("REMESSA_DIRETORIO"))->SetAsString(pRemessa);
        c->Campo(S("FVIRTUAL_TIPO_ENDERECO"))->SetAsInteger(2);
        c->DefinirSegredo(S("WS_CLIENT_SECRET"), pSegredo);
        c->Gravar();
        c->SendToDB();
        return c->Campo(S("ID"))->AsInteger();
    }
};

TEST_F(Registros, LoteGuardaAsConfiguracoesCompletasEOLoaderTrazPastasECredenciaisAtuais)
{
    // A database upgraded with batches numbered by the older generator.
    Executar(S("insert into CNAB_LOTE (ID) values (40)"));
    const QStringList lComandos = TAbsSchema::DividirComandos(
        std::find_if(TAbsSchema::Scripts().begin(), TAbsSchema::Scripts().end(), [](const auto &c) {
            return c.Versao == 150;
        })->Texto);
    Executar(lComandos.last());
    const qint32 lConfig = Inteiro(S("select ID from CONTA_CORRENTE_BOLETO where DESCRICAO = 'NAO PRINCIPAL'"));
    std::unique_ptr<TCns_ContaCorrenteConfigLoader> l(TBase::Create<TCns_ContaCorrenteConfigLoader>(nullptr));
    l->PopularDtSet(TLcCfg_ContaCorrente, lConfig);
    EXPECT_EQ(l->Campo(S("CARTEIRA"))->AsString(), S("109"));
    EXPECT_EQ(l->Campo(S("WS_CLIENT_SECRET"))->AsString(), S("segredo-10"));
    EXPECT_EQ(l->Campo(S("TIPO_ENDERECO"))->AsInteger(), 2);
    EXPECT_EQ(l->Campo(S("TIPO_ENDERECO"))->Text(), S("Entrega"));
    EXPECT_THROW(l->Campo(S("FVIRTUAL_TIPO_ENDERECO")), Exception);

    std::unique_ptr<TCad_CNABLote> b(TBase::Create<TCad_CNABLote>(nullptr));
    b->Incluir();
    const qint32 lNovo = b->Campo(S("ID"))->IsNull() ? 0 : b->Campo(S("ID"))->AsInteger();
    Q_UNUSED(lNovo);
    b->Campo(S("FK_CONTA_CORRENTE"))->SetAsInteger(341);
    b->Campo(S("FK_CONTA_CORRENTE_BOLETO"))->SetAsInteger(lConfig);
    b->PreencherConfigGeral(l->DtSet());
    b->Gravar();
    b->SendToDB();
    const qint32 lLote = b->Campo(S("ID"))->AsInteger();
    EXPECT_GT(lLote, 40);  // past every batch numbered before
    const QString lDoc = Texto(S("select cast(CONFIG_GERAL as varchar(8000)) from CNAB_LOTE where ID = %1").arg(lLote));
    EXPECT_TRUE(lDoc.contains(S("<FVIRTUAL_JUROS_PERCENTUAL>0.033</FVIRTUAL_JUROS_PERCENTUAL>"))) << lDoc.toStdString();
    EXPECT_FALSE(lDoc.contains(S("segredo-10")));
    EXPECT_TRUE(lDoc.contains(S("<FVIRTUAL_WS_ARQUIVO_KEY/>")));

    // Loading fills every virtual field; the folders later changed come from the account.
    std::unique_ptr<TCad_CNABLote> c(TBase::Create<TCad_CNABLote>(nullptr));
    c->LoadFromDB({Variant(lLote)});
    EXPECT_EQ(c->Campo(S("FVIRTUAL_CARTEIRA"))->AsString(), S("109"));
    EXPECT_DOUBLE_EQ(c->Campo(S("FVIRTUAL_JUROS_PERCENTUAL"))->AsFloat(), 0.033);
    EXPECT_EQ(c->Campo(S("FVIRTUAL_WS_CLIENT_SECRET"))->AsString(), S("segredo-10"));
    Executar(S("update CONTA_CORRENTE_BOLETO set REMESSA_DIRETORIO = '/nova' where ID = %1").arg(lConfig));
    l->PopularDtSet(TLcCfg_Lote, lLote);
    EXPECT_EQ(l->Campo(S("REMESSA_DIRETORIO"))->AsString(), S("/nova"));
    EXPECT_EQ(l->Campo(S("CARTEIRA"))->AsString(), S("109"));
    // Without its configuration the batch's own document answers.
    Executar(S("update CNAB_LOTE set FK_CONTA_CORRENTE_BOLETO = null where ID = %1").arg(lLote));
    l->PopularDtSet(TLcCfg_Lote, lLote);
    EXPECT_EQ(l->Campo(S("REMESSA_DIRETORIO"))->AsString(), S("/remessa/10"));
    EXPECT_EQ(l->Campo(S("WS_CLIENT_SECRET"))->AsString(), S("segredo-10"));
}

TEST_F(Registros, WebServiceTomaAsCredenciaisDaPrincipalEChaveDesconhecidaDaNulos)
{
    std::unique_ptr<TCns_ContaCorrenteConfigLoader> l(TBase::Create<TCns_ContaCorrenteConfigLoader>(nullptr));
    l->PopularDtSet(TLcCfg_ContaCorrente,
                    Inteiro(S("select ID from CONTA_CORRENTE_BOLETO where DESCRICAO = 'NAO PRINCIPAL'")));
    std::unique_ptr<TCad_CNABWs> w(TBase::Create<TCad_CNABWs>(nullptr));
    w->Incluir();
    w->Campo(S("FK_CONTA_PARCELA"))->SetAsInteger(70);
    EXPECT_EQ(w->Campo(S("CONTA_CORRENTE_ID"))->AsInteger(), 341);
    w->PreencherConfigGeral(l->DtSet());
    w->Gravar();
    w->SendToDB();
    l->PopularDtSet(TLcCfg_CnabWs, w->Campo(S("ID"))->AsInteger());
    EXPECT_EQ(l->Campo(S("WS_CLIENT_SECRET"))->AsString(), S("segredo-11"));
    EXPECT_EQ(l->Campo(S("REMESSA_DIRETORIO"))->AsString(), S("/remessa/11"));
    l->PopularDtSet(TLcCfg_ContaCorrente, 9999);
    for (const char *c : {"CARTEIRA", "REMESSA_DIRETORIO", "WS_CLIENT_SECRET", "TIPO_ENDERECO"})
        EXPECT_TRUE(l->Campo(S(c))->IsNull()) << c;
    Executar(S("update CONTA_CORRENTE_BOLETO set PRINCIPAL = 'N'"));
    EXPECT_EQ(ErroDe([&] { l->PopularDtSet(TLcCfg_CnabWs, w->Campo(S("ID"))->AsInteger()); }),
              S("Configuração de boleto não localizado!"));
}

TEST_F(Registros, AlteracaoNovaComPadroesETextosDeStatusETipo)
{
    std::unique_ptr<TCad_CNABLoteAlteracao> a(TBase::Create<TCad_CNABLoteAlteracao>(nullptr));
    a->Incluir();
    EXPECT_EQ(a->Campo(S("STATUS"))->AsInteger(), 0);
    EXPECT_EQ(a->Campo(S("TIPO"))->AsInteger(), 5);
    EXPECT_FALSE(a->Campo(S("DATA_HORA"))->IsNull());
    EXPECT_EQ(a->Campo(S("STATUS"))->Text(), S("Não Enviado"));
    a->Campo(S("TIPO"))->SetAsInteger(10);
    EXPECT_EQ(a->Campo(S("TIPO"))->Text(), S("Conceder Desconto"));
    a->Campo(S("TIPO"))->SetText(S("Pedido de Baixa"));
    EXPECT_EQ(a->Campo(S("TIPO"))->AsInteger(), 2);
    EXPECT_FALSE(ErroDe([&] { a->Campo(S("TIPO"))->SetText(S("Outra coisa")); }).isEmpty());
    EXPECT_EQ(a->Campo(S("TIPO"))->AsInteger(), 2);
    a->Campo(S("STATUS"))->SetText(S("Confirmado"));
    EXPECT_EQ(a->Campo(S("STATUS"))->AsInteger(), 2);
    a->Campo(S("FK_CONTA_PARCELA"))->SetAsInteger(70);
    a->Gravar();
    a->SendToDB();
    EXPECT_EQ(Inteiro(S("select count(*) from CNAB_LOTE_ALTERACAO where TIPO = 2 and STATUS = 2")), 1);
}

TEST_F(Registros, ItensDoLoteCarregamTodasAsLinhasDoLote)
{
    Executar(S("insert into CNAB_LOTE (ID) values (41)"));
    Executar(S("insert into CNAB_LOTE_ITEM (ID, FK_CNAB_LOTE, FK_CONTA_PARCELA) values (1, 41, 70)"));
    Executar(S("insert into CNAB_LOTE_ITEM (ID, FK_CNAB_LOTE, FK_CONTA_PARCELA) values (2, 41, 70)"));
    Executar(S("insert into CNAB_LOTE_ITEM (ID, FK_CNAB_LOTE, FK_CONTA_PARCELA) values (3, 42, 70)"));
    Executar(S("insert into CNAB_WS_LOG (ID, FK_CONTA_PARCELA, TIPO) values (1, 70, 0)"));
    std::unique_ptr<TCad_CNABLote> b(TBase::Create<TCad_CNABLote>(nullptr));
    auto *i = TBase::Create<TCad_CNABLoteItem>(b.get());
    b->LoadFromDB({Variant(41)});
    i->LoadFromDB({Variant(41)});
    EXPECT_EQ(i->DtSet()->RecordCount(), 2);
    std::unique_ptr<TCad_CNABWsLog> g(TBase::Create<TCad_CNABWsLog>(nullptr));
    g->LoadFromDB({Variant(1)});
    EXPECT_EQ(g->Campo(S("FK_CONTA_PARCELA"))->AsInteger(), 70);
}

}  // namespace

namespace {

// Texts with markup characters, line breaks and accents come back as typed.
TEST_F(Registros, TextoComMarcacaoEQuebraDeLinhaVoltaIgual)
{
    const QString lTexto = QString::fromUtf8("linha 1\r\nlinha <2> & \"três\" 'ção'");
    std::unique_ptr<TCad_CNABLote> b(TBase::Create<TCad_CNABLote>(nullptr));
    b->Incluir();
    b->Campo(QStringLiteral("FVIRTUAL_INSTRUCAO_ADICIONAL"))->SetAsString(lTexto);
    b->Campo(QStringLiteral("FVIRTUAL_PERC_DESCONTO"))->SetAsFloat(0.033);
    b->Gravar();
    b->SendToDB();
    std::unique_ptr<TCad_CNABLote> c(TBase::Create<TCad_CNABLote>(nullptr));
    c->LoadFromDB({b->Campo(QStringLiteral("ID"))->AsVariant()});
    EXPECT_EQ(c->Campo(QStringLiteral("FVIRTUAL_INSTRUCAO_ADICIONAL"))->AsString(), lTexto);
    EXPECT_EQ(c->Campo(QStringLiteral("FVIRTUAL_PERC_DESCONTO"))->AsFloat(), 0.033);
    EXPECT_TRUE(c->Campo(QStringLiteral("FVIRTUAL_CARTEIRA"))->IsNull());
}

}  // namespace
