// A return whose field holds no number or date where its reading needs one is refused naming,
// in Portuguese, the field, its positions and the line: every reader of the own layer, on a
// file whose details are blank but for their record kinds.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include "CnabArquivoTeste.h"
#include "TTituloProprioTeste.h"
#include "boleto/proprio/uT_InterfaceCobBancFactory.h"

namespace {

using CnabArquivoTeste::TLinha;
using ProprioTeste::Mensagem;

// The file header and the lot header carry the numbers and dates their reading needs, so the first
// field that cannot be read is in the T segment, the third line. The U and the trailers complete
// the frame.
QStringList Retorno240(const QString &ABanco)
{
    return {TLinha(240).Por(1, ABanco + "00000").Por(143, "2").Por(158, "000042"),
            TLinha(240).Por(1, ABanco + "00011T01").Por(184, "0000004211022025"),
            TLinha(240).Por(1, ABanco + "0001300001T"),
            TLinha(240).Por(1, ABanco + "0001300002U"),
            TLinha(240).Por(1, ABanco + "00015"),
            TLinha(240).Por(1, ABanco + "99999")};
}

QStringList Retorno400(const QString &ABanco)
{
    return {TLinha(400).Por(1, "02RETORNO01COBRANCA").Por(77, ABanco).Por(95, "110225")
                .Por(101, QString(294, u'0')).Por(395, "000001"),
            TLinha(400).Por(1, "1").Por(395, "000002"), TLinha(400).Por(1, "9").Por(395, "000003")};
}

struct CasoLeitor {
    const char *Banco;
    TCobBanc_LayoutArquivo Layout;
};

// Every reader of the own layer's factory, by bank and layout.
const CasoLeitor kLeitores[] = {
    {"341", CobBancLA_CNAB240}, {"341", CobBancLA_CNAB400}, {"353", CobBancLA_CNAB240}, {"033", CobBancLA_CNAB240},
    {"008", CobBancLA_CNAB240}, {"001", CobBancLA_CNAB240}, {"399", CobBancLA_CNAB240}, {"237", CobBancLA_CNAB400},
    {"104", CobBancLA_CNAB240}, {"083", CobBancLA_CNAB400}, {"756", CobBancLA_CNAB240}, {"748", CobBancLA_CNAB240},
    {"422", CobBancLA_CNAB400}, {"208", CobBancLA_CNAB240},
};

// A bank added to the factory fails here until it has a row in kLeitores. The check is by bank
// code alone: 341 has two rows and counts once, so a missing second layout would go unnoticed.
TEST(RetornoIlegivel, TabelaCobreCadaBancoDaFabrica)
{
    QSet<QString> lNaTabela;
    for (const CasoLeitor &k : kLeitores)
        lNaTabela.insert(QString::fromLatin1(k.Banco));
    for (const QString &lCodigo : T_InterfaceArquivoFactory::Codigos())
        EXPECT_TRUE(lNaTabela.contains(lCodigo)) << lCodigo.toStdString();
}

class RetornoIlegivel : public testing::TestWithParam<CasoLeitor> {};

TEST_P(RetornoIlegivel, NomeiaCampoELinhaEmPortugues)
{
    const CasoLeitor &k = GetParam();
    const bool l240 = k.Layout == CobBancLA_CNAB240;
    const QString lBanco = QString::fromLatin1(k.Banco);
    const auto lInterface = T_InterfaceArquivoFactory::GetInterface(lBanco);
    TOtr_CobBanc_Controle c;
    c.SetNomeArquivo(QStringLiteral("retorno.ret"));
    const QString lMensagem = Mensagem([&] { lInterface->LerRetorno(c, l240 ? Retorno240(lBanco) : Retorno400(lBanco)); });
    // The pattern is anchored at both ends, so the whole message has to fit. Its first group is
    // the line number checked below.
    static const QRegularExpression kNomeado(QStringLiteral(
        "^Retorno, linha (\\d+): o campo [A-Za-z.]+ \\(posições \\d+ a \\d+\\) não pôde ser lido: \"[^\"]*\" não é (um número|uma data)\\.$"));
    const QRegularExpressionMatch m = kNomeado.match(lMensagem);
    EXPECT_TRUE(m.hasMatch()) << lMensagem.toStdString();
    // The line counts from 1: the T segment is third in CNAB 240, the detail second in CNAB 400.
    // Without a match the group is empty and toInt gives 0, which fails here too.
    EXPECT_EQ(m.captured(1).toInt(), l240 ? 3 : 2) << lMensagem.toStdString();
    // A refused return must leave no half-read title behind in the control object.
    EXPECT_EQ(c.Titulos().Count(), 0);
}

// The layout is part of the name because bank 341 appears in both, and GoogleTest refuses repeated
// names.
INSTANTIATE_TEST_SUITE_P(Leitores, RetornoIlegivel, testing::ValuesIn(kLeitores), [](const auto &info) {
    return std::string("banco_") + info.param.Banco + (info.param.Layout == CobBancLA_CNAB240 ? "_cnab240" : "_cnab400");
});

}  // namespace
