#pragma once
#include <QBuffer>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "CnabArquivoTeste.h"
#include "Exception.h"
#include "boleto/TDOZuBoleto.h"

// A bank class of the component at work: an assignor of the tests' own, titles of one shape,
// the remittance written to a buffer and a return read from lines. Dates and clocks are fixed.
namespace BancoComponenteTeste {

using namespace CnabArquivoTeste;

inline std::unique_ptr<TDOZuBoleto> Boleto(TDOZuTipoCobranca ATipo, TDOZuLayoutRemessa ALayout = c400)
{
    auto b = std::make_unique<TDOZuBoleto>();
    b->Agora = [] { return EncodeDateTime(2025, 12, 25, 10, 20, 30, 0); };
    b->Banco().SetTipoCobranca(ATipo);
    b->SetLayoutRemessa(ALayout);
    TDOZuCedente &c = b->Cedente();
    c.SetNome(QStringLiteral("Empresa Teste Ltda"));
    c.SetTipoInscricao(pJuridica);
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    return b;
}

// A title of 150.75 due on 10 January 2026, issued on 20 December 2025, to a person.
inline TDOZuTitulo &Titulo(TDOZuBoleto &b, const QString &ACarteira, const QString &ANossoNumero,
                           const QString &ADocumento = QStringLiteral("D1"))
{
    TDOZuTitulo &t = *b.CriarTituloNaLista();
    t.SetCarteira(ACarteira);
    t.SetNossoNumero(ANossoNumero);
    t.SetNumeroDocumento(ADocumento);
    t.SetSeuNumero(QStringLiteral("SEU-") + ADocumento);
    t.SetVencimento(EncodeDate(2026, 1, 10));
    t.SetDataDocumento(EncodeDate(2025, 12, 20));
    t.SetValorDocumento(Currency(15075) / 100);
    t.Sacado().SetPessoa(pFisica);
    t.Sacado().SetNomeSacado(QStringLiteral("Maria da Silva"));
    t.Sacado().SetCNPJCPF(QStringLiteral("123.456.789-09"));
    t.Sacado().SetLogradouro(QStringLiteral("Rua A"));
    t.Sacado().SetNumero(QStringLiteral("10"));
    t.Sacado().SetBairro(QStringLiteral("Centro"));
    t.Sacado().SetCEP(QStringLiteral("01310-100"));
    t.Sacado().SetCidade(QStringLiteral("Sao Paulo"));
    t.Sacado().SetUF(QStringLiteral("SP"));
    return t;
}

inline QByteArray Bytes(TDOZuBoleto &b, int ANumeroRemessa = 3)
{
    QBuffer lBuffer;
    lBuffer.open(QIODevice::WriteOnly);
    b.GerarRemessaStream(ANumeroRemessa, &lBuffer);
    return lBuffer.data();
}

// The remittance's lines, each checked to be ATamanho characters and to end with CR LF.
inline QStringList Remessa(TDOZuBoleto &b, int ATamanho, int ANumeroRemessa = 3)
{
    return LinhasConferidas(Bytes(b, ANumeroRemessa), ATamanho);
}

inline void LerRetorno(TDOZuBoleto &b, const QStringList &ALinhas)
{
    QBuffer lBuffer;
    lBuffer.setData(Arquivo(ALinhas));
    lBuffer.open(QIODevice::ReadOnly);
    b.LerRetorno(&lBuffer);
}

// Characters De to Ate of a written record, carried to Para of a return line being built.
struct TTrecho {
    int De, Ate, Para;
};
inline QString Levar(const QString &AOrigem, QString ADestino, std::initializer_list<TTrecho> ATrechos)
{
    for (const TTrecho &t : ATrechos)
        ADestino.replace(t.Para - 1, t.Ate - t.De + 1, Trecho(AOrigem, t.De, t.Ate));
    return ADestino;
}

// The fields a remittance sent that its return gives back.
inline void ConferirIdaEVolta(const TDOZuTitulo &AEnviado, const TDOZuTitulo &ALido)
{
    EXPECT_EQ(ALido.NossoNumero(), AEnviado.NossoNumero());
    EXPECT_EQ(ALido.Vencimento(), AEnviado.Vencimento());
    EXPECT_EQ(ALido.ValorDocumento(), AEnviado.ValorDocumento());
    EXPECT_EQ(ALido.Carteira(), AEnviado.Carteira());
}

inline QString Mensagem(const std::function<void()> &AAcao)
{
    try {
        AAcao();
    } catch (const Exception &E) {
        return E.Message();
    }
    return QStringLiteral("(nada)");
}

// A remittance against its golden file in the tests' data folder; ZELNAR_UPDATE_GOLDEN=1
// rewrites the file (read the diff before committing).
inline void ConferirReferencia(const QString &ANome, const QByteArray &AGerado)
{
    const QString lCaminho = QStringLiteral(ZELNAR_TEST_DATA "/") + ANome;
    if (qEnvironmentVariable("ZELNAR_UPDATE_GOLDEN") == QLatin1String("1")) {
        QFile f(lCaminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AGerado);
        GTEST_SKIP() << "reescrito: " << lCaminho.toStdString();
    }
    QFile f(lCaminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "arquivo de referência ausente: " << lCaminho.toStdString();
    const QList<QByteArray> lEsperadas = f.readAll().split('\n');
    const QList<QByteArray> lLinhas = AGerado.split('\n');
    ASSERT_EQ(lLinhas.size(), lEsperadas.size());
    for (int i = 0; i < lLinhas.size(); ++i)
        EXPECT_EQ(lLinhas.at(i).toStdString(), lEsperadas.at(i).toStdString()) << "linha " << i + 1;
}

}  // namespace BancoComponenteTeste
