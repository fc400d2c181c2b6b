/*
 * Carries a CNAB test of one bank from set-up to checked text. A test makes the component first,
 * adds titles to its list, then either writes the remittance into memory and gets its lines, or
 * feeds return lines back through the component. Titles are handed out by reference into that
 * component, so it must outlive them. The line splitting and its checks come from
 * CnabArquivoTeste.
 */
#pragma once
#include <QBuffer>
#include <QFile>
#include <QStringList>

#include <functional>
#include <memory>

#include "CnabArquivoTeste.h"
#include "Exception.h"
#include "boleto/TDOZuBoleto.h"

// What the tests of one bank class share: a component of the bank with a fixed clock and an
// assignor, a plain title, the remittance's checked lines, a return read from lines, and the
// message an action raises.
namespace CnabBancoTeste {

inline std::unique_ptr<TDOZuBoleto> Boleto(TDOZuTipoCobranca ATipo, TDOZuLayoutRemessa ALayout)
{
    auto b = std::make_unique<TDOZuBoleto>();
    // Replaces the component's clock, so that what it takes from Agora is the same on every run.
    b->Agora = [] { return EncodeDateTime(2025, 12, 25, 10, 20, 30, 0); };
    b->Banco().SetTipoCobranca(ATipo);
    b->SetLayoutRemessa(ALayout);
    b->SetNomeArqRetorno(QStringLiteral("retorno.ret"));
    TDOZuCedente &c = b->Cedente();
    c.SetNome(QStringLiteral("Empresa Teste Ltda"));
    c.SetTipoInscricao(pJuridica);
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    c.SetAgencia(QStringLiteral("1234"));
    c.SetAgenciaDigito(QStringLiteral("5"));
    c.SetConta(QStringLiteral("13000123"));
    c.SetContaDigito(QStringLiteral("4"));
    c.SetCodigoCedente(QStringLiteral("1234567"));
    return b;
}

// Both document numbers derive from ANumero: "7" gives D7 and SEU-7, which keeps titles with
// different numbers apart in the lines.
inline TDOZuTitulo &Titulo(TDOZuBoleto &b, const QString &ANumero, const QString &ACarteira = QStringLiteral("1"))
{
    TDOZuTitulo &t = *b.CriarTituloNaLista();
    t.SetCarteira(ACarteira);
    t.SetNossoNumero(ANumero);
    t.SetNumeroDocumento(QStringLiteral("D") + ANumero);
    t.SetSeuNumero(QStringLiteral("SEU-") + ANumero);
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

inline QByteArray Bytes(TDOZuBoleto &b, int ANumero = 3)
{
    QBuffer lBuffer;
    lBuffer.open(QIODevice::WriteOnly);
    b.GerarRemessaStream(ANumero, &lBuffer);
    return lBuffer.data();
}

// Uses the default remittance number, 3. The checks are non-fatal expectations, so a malformed
// file still returns its lines.
inline QStringList Remessa(TDOZuBoleto &b, int ATamanho) { return CnabArquivoTeste::LinhasConferidas(Bytes(b), ATamanho); }

inline void LerRetorno(TDOZuBoleto &b, const QStringList &ALinhas)
{
    QBuffer lBuffer;
    // The data goes in before open, because QBuffer ignores setData on an open device.
    lBuffer.setData(CnabArquivoTeste::Arquivo(ALinhas));
    lBuffer.open(QIODevice::ReadOnly);
    b.LerRetorno(&lBuffer);
}

// Only Exception and its descendants are turned into text; anything else thrown leaves this
// function.
inline QString Mensagem(const std::function<void()> &AAcao)
{
    try {
        AAcao();
    } catch (const Exception &E) {
        return E.Message();
    }
    return QStringLiteral("(nada)");
}

// A return of the tests' data folder, by name.
inline QStringList Fixture(const char *ANome)
{
    QFile f(QStringLiteral(ZELNAR_TEST_DATA "/") + QString::fromLatin1(ANome));
    // A missing file fails the test without stopping it: nothing is read and the list comes back
    // empty.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << "arquivo ausente: " << ANome;
    QStringList l = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

}  // namespace CnabBancoTeste
