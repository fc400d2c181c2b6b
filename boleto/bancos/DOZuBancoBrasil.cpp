#include "boleto/bancos/DOZuBancoBrasil.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Exception.h"
#include "SysUtils.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/TabelasBancoBrasil.h"
#include "boleto/cnab/AuxiliaresCnab.h"
#include "boleto/LayoutPadraoBoleto.h"

using namespace Cnab;

namespace {

using namespace UtilBancos;

QString Dois(const QString &AValor) { return PadLeft(AValor, 2, u'0'); }

// AUsar given the code's two digits, without building a text for 0 to 99 (every title of a
// return looks its occurrence up).
template <typename F>
auto ComDoisDigitos(int ACodigo, F AUsar)
{
    if (ACodigo >= 0 && ACodigo <= 99) {
        const char16_t lDigitos[2] = {char16_t(u'0' + ACodigo / 10), char16_t(u'0' + ACodigo % 10)};
        return AUsar(QStringView(lDigitos, 2));
    }
    return AUsar(QStringView(Dois(QString::number(ACodigo))));
}

// Monday to Friday days after ADe up to and including AAte. Day 0 (30/12/1899) was a Saturday.
int DiasUteis(TDateTime ADe, TDateTime AAte)
{
    int n = 0;
    for (qint64 d = qint64(std::floor(ADe)) + 1; d <= qint64(std::floor(AAte)); ++d) {
        const int lDia = int(((d % 7) + 7) % 7);  // 0 Saturday, 1 Sunday, 2 Monday...
        if (lDia >= 2)
            ++n;
    }
    return n;
}

const QString kQuebra = QStringLiteral("\r\n");

const TDOZuBancoBrasil &Brasil(const TContextoBoleto &c) { return static_cast<const TDOZuBancoBrasil &>(c.Banco); }
const TDOZuBancoBrasil::TValores &V(const TContextoBoleto &c) { return Brasil(c).Valores(); }

QString ConvenioAparado(const TContextoBoleto &c) { return c.Cedente().Convenio().trimmed(); }

QString CarteiraPrimeiroTitulo(const TContextoBoleto &c)
{
    const auto &lLista = c.Boleto.ListadeBoletos();
    return lLista.Count() > 0 ? lLista.GetObject(0)->Carteira() : QString();
}

QString ZeroSeVazio(const QString &AValor) { return AValor.isEmpty() ? QStringLiteral("0") : AValor; }

// "street, number, complement", each part trimmed, built in one buffer.
QString Endereco400(const TDOZuSacado &ASacado)
{
    const QStringView lPartes[] = {QStringView(ASacado.Logradouro()).trimmed(), QStringView(ASacado.Numero()).trimmed(),
                                   QStringView(ASacado.Complemento()).trimmed()};
    QString lEndereco;
    lEndereco.reserve(lPartes[0].size() + lPartes[1].size() + lPartes[2].size() + 4);
    lEndereco.append(lPartes[0]).append(u", ").append(lPartes[1]).append(u", ").append(lPartes[2]);
    return lEndereco;
}

}  // namespace

using TContextoFontes = TContextoBoleto;

namespace {

constexpr TFonteBoleto kBanco = FONTE("Banco.Numero", c.Banco.Numero());
constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);
constexpr TFonteBoleto kTipoInscricao =
    FONTE("Cedente.TipoInscricao", c.Cedente().TipoInscricao() == pJuridica ? QStringLiteral("2") : QStringLiteral("1"));
constexpr TFonteBoleto kDocumentoCedente = FONTE("Cedente.CNPJCPF", LetrasEDigitos(c.Cedente().CNPJCPF()));
constexpr TFonteBoleto kConvenio = FONTE("Cedente.Convenio", c.Cedente().Convenio());
constexpr TFonteBoleto kCarteiraPrimeiro = FONTE("Carteira do primeiro título", CarteiraPrimeiroTitulo(c));
constexpr TFonteBoleto kModalidade = FONTE("Cedente.Modalidade", c.Cedente().Modalidade().trimmed());
constexpr TFonteBoleto kAgenciaDigitos = FONTE("Cedente.Agencia", SoDigitos(c.Cedente().Agencia()));
constexpr TFonteBoleto kAgencia = FONTE("Cedente.Agencia", c.Cedente().Agencia());
constexpr TFonteBoleto kDigitoAgencia = FONTE("Cedente.AgenciaDigito", ZeroSeVazio(c.Cedente().AgenciaDigito()));
constexpr TFonteBoleto kContaDigitos = FONTE("Cedente.Conta", SoDigitos(c.Cedente().Conta()));
constexpr TFonteBoleto kConta = FONTE("Cedente.Conta", c.Cedente().Conta());
constexpr TFonteBoleto kDigitoConta = FONTE("Cedente.ContaDigito", ZeroSeVazio(c.Cedente().ContaDigito()));
constexpr TFonteBoleto kAgenciaDigito400 = FONTE("Cedente.AgenciaDigito", c.Cedente().AgenciaDigito());
constexpr TFonteBoleto kContaDigito400 = FONTE("Cedente.ContaDigito", c.Cedente().ContaDigito());
constexpr TFonteBoleto kNomeCedente = FONTE("Cedente.Nome", c.Cedente().Nome());
constexpr TFonteBoleto kNomeCedenteMaiusculo =
    FONTE("Cedente.Nome", RemoverAcentosCnab(c.Cedente().Nome()).toUpper());
constexpr TFonteBoleto kNomeBanco = FONTE("Banco.Nome", c.Banco.Nome().toUpper());
constexpr TFonteBoleto kNomeBancoSemBrancos = FONTE("Banco.Nome", QString(c.Banco.Nome()).remove(u' '));
constexpr TFonteBoleto kAgora = FONTE("Agora", TValorCnab::Data(c.Agora));
constexpr TFonteBoleto kNumeroRemessa = FONTE("NumeroRemessa", c.NumeroRemessa);
constexpr TFonteBoleto kVersaoArquivo = FONTE("Versão do arquivo", c.Banco.LayoutVersaoArquivo());
constexpr TFonteBoleto kVersaoLote = FONTE("Versão do lote", c.Banco.LayoutVersaoLote());
constexpr TFonteBoleto kCSP = FONTE("CSP (versão 30)", c.Banco.LayoutVersaoArquivo() == 30 ? QStringLiteral("CSP") : QString());
constexpr TFonteBoleto kZerosCSP =
    FONTE("000 (versão 30)", c.Banco.LayoutVersaoArquivo() == 30 ? QStringLiteral("000") : QString());
constexpr TFonteBoleto kHomologacao =
    FONTE("Homologacao", c.Boleto.Homologacao() ? QStringLiteral("TS") : QString());
constexpr TFonteBoleto kConvenioCurto400 = FONTE(
    "Cedente.Convenio (até 6)", ConvenioAparado(c).size() < 7 ? ConvenioAparado(c) : QStringLiteral("000000"));
constexpr TFonteBoleto kConvenioLongo400 = FONTE(
    "Cedente.Convenio (7 ou mais)",
    ConvenioAparado(c).size() >= 7 ? ConvenioAparado(c).rightJustified(7, u'0') : QString());
constexpr TFonteBoleto kConvenioDetalhe1 = FONTE(
    "Cedente.Convenio", ConvenioAparado(c).size() == 4 ? ConvenioAparado(c).rightJustified(6, u'0') : ConvenioAparado(c));
constexpr TFonteBoleto kConvenioDetalhe7 = FONTE("Cedente.Convenio", ConvenioAparado(c));
constexpr TFonteBoleto kTipoCedente400 =
    FONTE("Cedente.TipoInscricao", c.Cedente().TipoInscricao() == pFisica ? QStringLiteral("01") : QStringLiteral("02"));

// --- title fields
constexpr TFonteBoleto kSeuNumero = FONTE("SeuNumero", c.T().SeuNumero());
constexpr TFonteBoleto kNumeroDocumento = FONTE("NumeroDocumento", c.T().NumeroDocumento());
constexpr TFonteBoleto kVencimento = FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()));
constexpr TFonteBoleto kDataDocumento = FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()));
constexpr TFonteBoleto kValorDocumento = FONTE("ValorDocumento", c.T().ValorDocumento());
constexpr TFonteBoleto kValorDesconto = FONTE("ValorDesconto", c.T().ValorDesconto());
constexpr TFonteBoleto kValorDesconto2 = FONTE("ValorDesconto2", c.T().ValorDesconto2());
constexpr TFonteBoleto kValorDesconto3 = FONTE("ValorDesconto3", c.T().ValorDesconto3());
constexpr TFonteBoleto kValorIOF = FONTE("ValorIOF", c.T().ValorIOF());
constexpr TFonteBoleto kValorAbatimento = FONTE("ValorAbatimento", c.T().ValorAbatimento());
constexpr TFonteBoleto kCarteira = FONTE("Carteira", c.T().Carteira());
constexpr TFonteBoleto kTipoDocumento = FONTE("DefineTipoDocumento", c.Banco.DefineTipoDocumento());
constexpr TFonteBoleto kTipoSacado240 =
    FONTE("Sacado.Pessoa", c.T().Sacado().Pessoa() == pJuridica ? QStringLiteral("2") : QStringLiteral("1"));
constexpr TFonteBoleto kDocumentoSacado = FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()));
constexpr TFonteBoleto kNomeSacado = FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado());
constexpr TFonteBoleto kEndereco240 =
    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro() + u' ' + c.T().Sacado().Numero() + u' ' +
                                 c.T().Sacado().Complemento());
constexpr TFonteBoleto kEndereco400 = FONTE("Sacado.Endereco", Endereco400(c.T().Sacado()));
constexpr TFonteBoleto kBairro = FONTE("Sacado.Bairro", c.T().Sacado().Bairro().trimmed());
constexpr TFonteBoleto kCEP = FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()));
constexpr TFonteBoleto kCidade = FONTE("Sacado.Cidade", c.T().Sacado().Cidade().trimmed());
constexpr TFonteBoleto kUF = FONTE("Sacado.UF", c.T().Sacado().UF());
constexpr TFonteBoleto kEmail = FONTE("Sacado.Email", c.T().Sacado().Email());
constexpr TFonteBoleto kTipoAvalista = FONTE(
    "SacadoAvalista.Pessoa", c.T().Sacado().SacadoAvalista().Pessoa() == pJuridica ? QStringLiteral("2")
                             : c.T().Sacado().SacadoAvalista().CNPJCPF().isEmpty() ? QStringLiteral("0")
                                                                                    : QStringLiteral("1"));
constexpr TFonteBoleto kDocumentoAvalista =
    FONTE("SacadoAvalista.CNPJCPF", LetrasEDigitos(c.T().Sacado().SacadoAvalista().CNPJCPF()));
constexpr TFonteBoleto kNomeAvalista = FONTE("SacadoAvalista.NomeAvalista", c.T().Sacado().SacadoAvalista().NomeAvalista());
constexpr TFonteBoleto kIndicadorAvalista =
    FONTE("SacadoAvalista", c.T().Sacado().SacadoAvalista().CNPJCPF().isEmpty() ? QString() : QStringLiteral("A"));
constexpr TFonteBoleto kTipoSacado400 = FONTE(
    "Sacado.Pessoa", c.T().Sacado().Pessoa() == pFisica ? QStringLiteral("01")
                     : c.T().Sacado().Pessoa() == pJuridica ? QStringLiteral("02")
                                                            : QStringLiteral("00"));
constexpr TFonteBoleto kOrgaoNegativador = FONTE("OrgaoNegativador", c.T().OrgaoNegativador());
constexpr TFonteBoleto kPercentualMulta = FONTE("PercentualMulta", TValorCnab::Real(c.T().PercentualMulta()));

// clang-format off
constexpr TCampoBoleto kHeaderArquivo240[] = {
    {  1,   3, Num,     kBanco},
    {  4,   7, Fixo,    "0000"},
    {  8,   8, Fixo,    "0"},
    {  9,  17, Brancos},
    { 18,  18, Alfa,    kTipoInscricao},
    { 19,  32, Num,     kDocumentoCedente},
    { 33,  41, Num,     kConvenio},
    { 42,  45, Fixo,    "0014"},
    { 46,  47, Alfa,    kCarteiraPrimeiro, ComoGuardado},
    { 48,  50, Num,     kModalidade},
    { 51,  52, Brancos},
    { 53,  57, Num,     kAgenciaDigitos},
    { 58,  58, Alfa,    kDigitoAgencia},
    { 59,  70, Num,     kContaDigitos},
    { 71,  71, Alfa,    kDigitoConta},
    { 72,  72, Brancos},
    { 73, 102, Alfa,    kNomeCedenteMaiusculo},
    {103, 132, Alfa,    kNomeBanco},
    {133, 142, Brancos},
    {143, 143, Fixo,    "1"},
    {144, 151, Data("ddmmyyyy"), kAgora},
    {152, 157, Data("hhnnss"), kAgora},
    {158, 163, Num,     kNumeroRemessa},
    {164, 166, Num,     kVersaoArquivo},
    {167, 171, Fixo,    "00000"},
    {172, 191, Brancos},
    {192, 211, Zeros},
    {212, 222, Brancos},
    {223, 225, Alfa,    kCSP},
    {226, 228, Alfa,    kZerosCSP},
    {229, 240, Brancos},
};
constexpr TCampoBoleto kHeaderLote240[] = {
    {  1,   3, Num,     kBanco},
    {  4,   7, Fixo,    "0001"},
    {  8,   8, Fixo,    "1"},
    {  9,   9, Fixo,    "R"},
    { 10,  11, Fixo,    "01"},
    { 12,  13, Brancos},
    { 14,  16, Num,     kVersaoLote},
    { 17,  17, Brancos},
    { 18,  18, Alfa,    kTipoInscricao},
    { 19,  33, Num,     kDocumentoCedente},
    { 34,  42, Num,     kConvenio},
    { 43,  46, Fixo,    "0014"},
    { 47,  48, Alfa,    kCarteiraPrimeiro, ComoGuardado},
    { 49,  51, Num,     kModalidade},
    { 52,  53, Alfa,    kHomologacao},
    { 54,  58, Num,     kAgenciaDigitos},
    { 59,  59, Alfa,    kDigitoAgencia},
    { 60,  71, Num,     kContaDigitos},
    { 72,  72, Alfa,    kDigitoConta},
    { 73,  73, Brancos},
    { 74, 103, Alfa,    kNomeCedente},
    {104, 183, Brancos},
    {184, 191, Num,     kNumeroRemessa},
    {192, 199, Data("ddmmyyyy"), kAgora},
    {200, 207, Zeros},
    {208, 240, Brancos},
};
constexpr TCampoBoleto kSegmentoP[] = {
    {  1,   3, Num,     kBanco},
    {  4,   7, Fixo,    "0001"},
    {  8,   8, Fixo,    "3"},
    {  9,  13, Num,     kSequencia},
    { 14,  14, Fixo,    "P"},
    { 15,  15, Brancos},
    { 16,  17, Alfa,    VALOR(Movimento)},
    { 18,  22, Num,     kAgencia},
    { 23,  23, Alfa,    kDigitoAgencia},
    { 24,  35, Num,     kConta},
    { 36,  36, Alfa,    kDigitoConta},
    { 37,  37, Brancos},
    { 38,  57, Alfa,    VALOR(NossoNumero)},
    { 58,  58, Alfa,    VALOR(CodigoCarteira)},
    { 59,  59, Fixo,    "1"},
    { 60,  60, Alfa,    kTipoDocumento},
    { 61,  62, Alfa,    VALOR(EmissaoDistribuicao)},
    { 63,  77, Alfa,    kNumeroDocumento},
    { 78,  85, Data("ddmmyyyy"), kVencimento},
    { 86, 100, Valor(2), kValorDocumento},
    {101, 106, Fixo,    "00000 "},
    {107, 108, Alfa,    VALOR(Especie)},
    {109, 109, Alfa,    VALOR(Aceite)},
    {110, 117, Data("ddmmyyyy"), kDataDocumento},
    {118, 118, Alfa,    VALOR(CodigoMora)},
    {119, 126, Alfa,    VALOR(DataMora)},
    {127, 141, Valor(2), FONTE("ValorMoraJuros", TValorCnab::Real(V(c).ValorMora))},
    {142, 142, Alfa,    VALOR(CodigoDesconto)},
    {143, 150, Alfa,    VALOR(DataDesconto)},
    {151, 165, Valor(2), kValorDesconto},
    {166, 180, Valor(2), kValorIOF},
    {181, 195, Valor(2), kValorAbatimento},
    {196, 220, Alfa,    kSeuNumero},
    {221, 221, Alfa,    VALOR(ProtestoCodigo)},
    {222, 223, Alfa,    VALOR(ProtestoDias)},
    {224, 224, Fixo,    "0"},
    {225, 227, Alfa,    VALOR(DiasBaixa)},
    {228, 229, Fixo,    "09"},
    {230, 239, Zeros},
    {240, 240, Brancos},
};
constexpr TCampoBoleto kSegmentoQ[] = {
    {  1,   3, Num,     kBanco},
    {  4,   7, Fixo,    "0001"},
    {  8,   8, Fixo,    "3"},
    {  9,  13, Num,     kSequencia},
    { 14,  14, Fixo,    "Q"},
    { 15,  15, Brancos},
    { 16,  17, Alfa,    VALOR(Movimento)},
    { 18,  18, Alfa,    kTipoSacado240},
    { 19,  33, Num,     kDocumentoSacado},
    { 34,  73, Alfa,    kNomeSacado},
    { 74, 113, Alfa,    kEndereco240},
    {114, 128, Alfa,    kBairro},
    {129, 136, Num,     kCEP},
    {137, 151, Alfa,    kCidade},
    {152, 153, Alfa,    kUF},
    {154, 154, Alfa,    kTipoAvalista},
    {155, 169, Num,     kDocumentoAvalista},
    {170, 209, Alfa,    kNomeAvalista},
    {210, 212, Fixo,    "000"},
    {213, 232, Brancos},
    {233, 240, Brancos},
};
constexpr TCampoBoleto kSegmentoR[] = {
    {  1,   3, Num,     kBanco},
    {  4,   7, Fixo,    "0001"},
    {  8,   8, Fixo,    "3"},
    {  9,  13, Num,     kSequencia},
    { 14,  14, Fixo,    "R"},
    { 15,  15, Brancos},
    { 16,  17, Alfa,    VALOR(Movimento)},
    { 18,  18, Alfa,    VALOR(CodigoDesconto)},
    { 19,  26, Alfa,    VALOR(DataDesconto2)},
    { 27,  41, Valor(2), kValorDesconto2},
    { 42,  42, Alfa,    VALOR(CodigoDesconto)},
    { 43,  50, Alfa,    VALOR(DataDesconto3)},
    { 51,  65, Valor(2), kValorDesconto3},
    { 66,  66, Alfa,    VALOR(CodigoMulta)},
    { 67,  74, Alfa,    VALOR(DataMulta)},
    { 75,  89, Valor(2), FONTE("PercentualMulta", TValorCnab::Real(V(c).ValorMulta))},
    { 90,  99, Brancos},
    {100, 139, Alfa,    VALOR(Mensagem)},
    {140, 199, Brancos},
    {200, 207, Zeros},
    {208, 231, Zeros},
    {232, 240, Brancos},
};
constexpr TCampoBoleto kSegmentoS[] = {
    {  1,   3, Num,     kBanco},
    {  4,   7, Fixo,    "0001"},
    {  8,   8, Fixo,    "3"},
    {  9,  13, Num,     kSequencia},
    { 14,  14, Fixo,    "S"},
    { 15,  15, Brancos},
    { 16,  17, Alfa,    VALOR(Movimento)},
    { 18,  18, Fixo,    "8"},
    { 19,  20, Fixo,    "00"},
    { 21, 160, Alfa,    kEmail},
    {161, 162, Fixo,    "00"},
    {163, 240, Brancos},
};
// The file trailer keeps blanks where the base writes zeros.
constexpr TCampoBoleto kTrocaTrailerArquivo240[] = {{30, 35, Brancos}};
constexpr TTrocaBoleto kTrocas240[] = {{TTipoRegistroCnab::TrailerArquivo, 30, kTrocaTrailerArquivo240}};
constexpr TRegistroBoleto kRegistros240[] = {
    {TTipoRegistroCnab::HeaderArquivo, 240, kHeaderArquivo240},
    {TTipoRegistroCnab::HeaderLote, 240, kHeaderLote240},
    {TTipoRegistroCnab::SegmentoP, 240, kSegmentoP, nullptr, TSequenciaCnab::Informada},
    {TTipoRegistroCnab::SegmentoQ, 240, kSegmentoQ, nullptr, TSequenciaCnab::Informada},
    {TTipoRegistroCnab::SegmentoR, 240, kSegmentoR, nullptr, TSequenciaCnab::Informada},
    {TTipoRegistroCnab::SegmentoS, 240, kSegmentoS, nullptr, TSequenciaCnab::Informada},
};

constexpr TCampoBoleto kHeader400[] = {
    {  1,  11, Fixo,    "01REMESSA01"},
    { 12,  26, Alfa,    "COBRANCA"},
    { 27,  30, Num,     kAgencia, ManterDireita},
    { 31,  31, Alfa,    kAgenciaDigito400},
    { 32,  39, Num,     kConta, ManterDireita},
    { 40,  40, Alfa,    kContaDigito400},
    { 41,  46, Num,     kConvenioCurto400},
    { 47,  76, Alfa,    kNomeCedente},
    { 77,  79, Num,     kBanco},
    { 80,  94, Alfa,    kNomeBancoSemBrancos},
    { 95, 100, Data("ddmmyy"), kAgora},
    {101, 107, Num,     kNumeroRemessa},
    {108, 129, Brancos},
    {130, 136, Alfa,    kConvenioLongo400},
    {137, 394, Brancos},
    {395, 400, Fixo,    "000001"},
};

// Positions 102 to 400 of both detail forms.
constexpr TCampoBoleto kDetalheComum400[] = {
    {102, 106, Alfa,    VALOR(Caracteristica)},
    {107, 108, Alfa,    kCarteira, ComoGuardado},
    {109, 110, Alfa,    VALOR(Movimento)},
    {111, 120, Alfa,    kNumeroDocumento},
    {121, 126, Data("ddmmyy"), kVencimento},
    {127, 139, Valor(2), kValorDocumento},
    {140, 142, Fixo,    "001"},
    {143, 146, Fixo,    "0000"},
    {147, 147, Brancos},
    {148, 149, Num,     VALOR(Especie)},
    {150, 150, Alfa,    VALOR(Aceite)},
    {151, 156, Data("ddmmyy"), kDataDocumento},
    {157, 160, Alfa,    VALOR(Instrucoes)},
    {161, 173, Valor(2), FONTE("ValorMoraJuros", TValorCnab::Real(c.T().ValorMoraJuros()))},
    {174, 179, Alfa,    VALOR(DataDesconto)},
    {180, 192, Valor(2), kValorDesconto},
    {193, 205, Valor(2), kValorIOF},
    {206, 218, Valor(2), kValorAbatimento},
    {219, 220, Alfa,    kTipoSacado400},
    {221, 234, Num,     kDocumentoSacado},
    {235, 271, Alfa,    kNomeSacado},
    {272, 274, Brancos},
    {275, 314, Alfa,    kEndereco400},
    {315, 326, Alfa,    kBairro},
    {327, 334, AlfaDireita, kCEP},
    {335, 349, Alfa,    kCidade},
    {350, 351, Alfa,    kUF},
    {352, 391, Alfa,    VALOR(AvalistaOuMensagem)},
    {392, 393, Alfa,    VALOR(DiasProtesto400)},
    {394, 394, Alfa,    VALOR(TipoPagamento)},
    {395, 400, Num,     kSequencia},
};
constexpr TCampoBoleto kDetalhe1Inicio[] = {
    {  1,   1, Fixo,    "1"},
    {  2,   3, Alfa,    kTipoCedente400},
    {  4,  17, Num,     kDocumentoCedente},
    { 18,  21, Num,     kAgencia},
    { 22,  22, Alfa,    kAgenciaDigito400},
    { 23,  30, Num,     kConta, ManterDireita},
    { 31,  31, Alfa,    kContaDigito400},
    { 32,  37, AlfaDireita, kConvenioDetalhe1},
    { 38,  62, Alfa,    kSeuNumero},
    { 63,  73, AlfaDireita, VALOR(NossoNumero)},
    { 74,  74, Alfa,    VALOR(Digito)},
    { 75,  78, Fixo,    "0000"},
    { 79,  81, Brancos},
    { 82,  82, Alfa,    kIndicadorAvalista},
    { 83,  85, Brancos},
    { 86,  88, Num,     kModalidade},
    { 89, 101, Zeros},
};
constexpr TCampoBoleto kDetalhe7Inicio[] = {
    {  1,   1, Fixo,    "7"},
    {  2,   3, Alfa,    kTipoCedente400},
    {  4,  17, Num,     kDocumentoCedente},
    { 18,  21, Num,     kAgencia},
    { 22,  22, Alfa,    kAgenciaDigito400},
    { 23,  30, Num,     kConta, ManterDireita},
    { 31,  31, Alfa,    kContaDigito400},
    { 32,  38, AlfaDireita, kConvenioDetalhe7},
    { 39,  63, Alfa,    kSeuNumero},
    { 64,  80, Num,     VALOR(NossoNumero)},
    { 81,  84, Fixo,    "0000"},
    { 85,  87, Brancos},
    { 88,  88, Alfa,    kIndicadorAvalista},
    { 89,  91, Brancos},
    { 92,  94, Num,     kModalidade},
    { 95, 101, Zeros},
};
// clang-format on

template <std::size_t A, std::size_t B>
constexpr std::array<TCampoBoleto, A + B> Juntar(const TCampoBoleto (&AInicio)[A], const TCampoBoleto (&AFim)[B])
{
    std::array<TCampoBoleto, A + B> r{};
    for (std::size_t i = 0; i < A; ++i)
        r[i] = AInicio[i];
    for (std::size_t i = 0; i < B; ++i)
        r[A + i] = AFim[i];
    return r;
}
constexpr auto kDetalhe1 = Juntar(kDetalhe1Inicio, kDetalheComum400);
constexpr auto kDetalhe7 = Juntar(kDetalhe7Inicio, kDetalheComum400);

// clang-format off
constexpr TCampoBoleto kMulta400[] = {
    {  1,   3, Fixo,    "599"},
    {  4,   4, Alfa,    VALOR(CodigoMulta)},
    {  5,  10, Alfa,    VALOR(DataMulta)},
    { 11,  22, Valor(2), kPercentualMulta},
    { 23,  25, Alfa,    VALOR(DiasBaixa)},
    { 26, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
constexpr TCampoBoleto kNegativacao400[] = {
    {  1,   3, Fixo,    "508"},
    {  4,   5, Num,     kOrgaoNegativador},
    {  6, 400, Brancos},
};
constexpr TCampoBoleto kEmail400[] = {
    {  1,   3, Fixo,    "501"},
    {  4, 139, Alfa,    kEmail},
    {140, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
constexpr TRegistroBoleto kRegistros400[] = {
    {TTipoRegistroCnab::HeaderArquivo, 400, kHeader400, nullptr, TSequenciaCnab::Nenhuma, true},
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe1, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe7, 400, kDetalhe7, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};
constexpr TRegistroBoleto kRegistroMulta[] = {
    {TTipoRegistroCnab::Detalhe5, 400, kMulta400, nullptr, TSequenciaCnab::LinhaMaisUm, true}};
constexpr TRegistroBoleto kRegistroNegativacao[] = {
    {TTipoRegistroCnab::Detalhe5, 400, kNegativacao400, nullptr, TSequenciaCnab::Nenhuma, true}};
constexpr TRegistroBoleto kRegistroEmail[] = {
    {TTipoRegistroCnab::Detalhe5, 400, kEmail400, nullptr, TSequenciaCnab::LinhaMaisUm, true}};
// clang-format on

}  // namespace


TDOZuBancoBrasil::TDOZuBancoBrasil(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpDigito = 9;
    fpNome = QStringLiteral("Banco do Brasil");
    fpNumero = 1;
    fpTamanhoMaximoNossoNum = 0;
    fpTamanhoConta = 12;
    fpTamanhoAgencia = 4;
    fpTamanhoCarteira = 2;
    fpCodigosMoraAceitos = QStringLiteral("123");
}

bool TDOZuBancoBrasil::ModoAPI() const { return fpAOwner->TipoCobranca() == cobBancoDoBrasilAPI; }

// The bank's API registers titles of seven-digit agreements only. Any other width would put
// blanks or the agreement's own digits where the number belongs, in the barcode and in the
// number a return is read by.
void TDOZuBancoBrasil::ExigirConvenioAPI(const QString &AConvenio) const
{
    if (!ModoAPI())
        return;
    const QString lConvenio = AConvenio.trimmed();
    if (lConvenio.size() != 7 || SoDigitos(lConvenio).size() != 7)
        throw EDOZuBoleto(
            QStringLiteral("Banco do Brasil (API): o convênio do cedente deve ter 7 dígitos; informado: \"%1\".")
                .arg(AConvenio));
}

const TLayoutCnabBoleto &TDOZuBancoBrasil::LayoutCnab240() const
{
    static const TLayoutCnabBoleto lLayout("Banco do Brasil CNAB 240", LayoutPadrao240(), kTrocas240, kRegistros240);
    return lLayout;
}

const TLayoutCnabBoleto &TDOZuBancoBrasil::LayoutCnab400() const
{
    static const TLayoutCnabBoleto lLayout("Banco do Brasil CNAB 400", LayoutPadrao400(), {}, kRegistros400);
    return lLayout;
}

QList<const TLayoutCnabBoleto *> TDOZuBancoBrasil::LayoutsDoBanco() const
{
    return TDOZuBancoClass::LayoutsDoBanco() << &LayoutMulta400() << &LayoutNegativacao400() << &LayoutEmail400();
}

const TLayoutCnabBoleto &TDOZuBancoBrasil::LayoutMulta400()
{
    static const TLayoutCnabBoleto lLayout("Banco do Brasil CNAB 400, multa (599)", 400, kRegistroMulta);
    return lLayout;
}

const TLayoutCnabBoleto &TDOZuBancoBrasil::LayoutNegativacao400()
{
    static const TLayoutCnabBoleto lLayout("Banco do Brasil CNAB 400, negativação (508)", 400, kRegistroNegativacao);
    return lLayout;
}

const TLayoutCnabBoleto &TDOZuBancoBrasil::LayoutEmail400()
{
    static const TLayoutCnabBoleto lLayout("Banco do Brasil CNAB 400, e-mail (501)", 400, kRegistroEmail);
    return lLayout;
}

// --- numbers

int TDOZuBancoBrasil::CalcularTamMaximoNossoNumero(const QString &ACarteira, const QString &ANossoNumero,
                                                    const QString &)
{
    const QString lConvenio = Boleto().Cedente().Convenio();
    if (lConvenio.isEmpty())
        throw Exception(fpNome + QStringLiteral(" requer que o Convênio do Cedente ") + QStringLiteral("seja informado."));
    ExigirConvenioAPI(lConvenio);
    if (ACarteira.isEmpty())
        throw Exception(fpNome + QStringLiteral(" requer que a carteira seja ") +
                        QStringLiteral("informada antes do Nosso Número."));
    const QString c = ACarteira.trimmed();
    const qsizetype T = lConvenio.trimmed().size();
    const qsizetype N = ANossoNumero.trimmed().size();
    const auto lCarteira = [&](std::initializer_list<const char *> AValores) {
        for (const char *v : AValores)
            if (c == QLatin1StringView(v))
                return true;
        return false;
    };
    if (N > 10 && T == 6 && lCarteira({"16", "18"}))
        return 17;
    if (N > 10 && T == 7 && lCarteira({"17", "18"}))
        return 17;
    if (T <= 4)
        return 7;
    if (T == 5)
        return 5;
    if (T == 6)
        return lCarteira({"12", "15", "17", "18"}) ? 5 : 11;
    return 10;
}

QString TDOZuBancoBrasil::ComporNossoNumero(const TDOZuTitulo &ATitulo)
{
    const QString lConvenio = Boleto().Cedente().Convenio();
    const qsizetype L = lConvenio.size();
    const QString lNumero = ATitulo.NossoNumero();
    // Also refuses an agreement the API does not take.
    const int m = CalcularTamMaximoNossoNumero(ATitulo.Carteira(), lNumero);
    if (ModoAPI())
        return QStringLiteral("000") + PadLeft(lConvenio.trimmed(), 7, u'0') + PadLeft(lNumero, 10, u' ');
    const QString lCarteira = ATitulo.Carteira();
    if ((lCarteira == QLatin1StringView("16") || lCarteira == QLatin1StringView("18")) && L == 6 && m == 17)
        return PadLeft(lNumero, 17, u'0');
    if (L <= 4)
        return PadLeft(lConvenio, 4, u'0') + PadLeft(lNumero, 7, u'0');
    if (L <= 6)
        return PadLeft(lConvenio, 6, u'0') + PadLeft(lNumero, 5, u'0');
    if (L == 7)
        return PadLeft(lConvenio, 7, u'0') + lNumero.right(10);
    return lNumero;
}

QString TDOZuBancoBrasil::CalcularDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    return DigitoDe(ComporNossoNumero(ATitulo));
}

QString TDOZuBancoBrasil::DigitoDe(const QString &lDocumento)
{
    int lSoma = 0;
    int lPeso = 9;
    for (qsizetype i = lDocumento.size() - 1; i >= 0; --i) {
        const char16_t u = lDocumento.at(i).unicode();
        if (u >= u'0' && u <= u'9')
            lSoma += (u - u'0') * lPeso;
        lPeso = lPeso == 2 ? 9 : lPeso - 1;
    }
    const int lResto = lSoma % 11;
    return lResto == 10 ? QStringLiteral("X") : QString::number(lResto);
}

QString TDOZuBancoBrasil::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    const QString t = ComporNossoNumero(ATitulo);
    const qsizetype L = Boleto().Cedente().Convenio().size();
    const int m = CalcularTamMaximoNossoNumero(ATitulo.Carteira(), SoDigitos(ATitulo.NossoNumero()));
    if ((L == 6 && m == 17) || L == 7 || ModoAPI())
        return t;
    return t + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TDOZuBancoBrasil::MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &lCedente = ATitulo.DOZuBoleto()->Cedente();
    return lCedente.Agencia() + u'-' + lCedente.AgenciaDigito() + u'/' + QString::number(Inteiro(lCedente.Conta())) +
           u'-' + lCedente.ContaDigito();
}

QString TDOZuBancoBrasil::MontarCampoCarteira(const TDOZuTitulo &ATitulo)
{
    const QString lModalidade = Boleto().Cedente().Modalidade();
    return lModalidade.isEmpty() ? ATitulo.Carteira() : ATitulo.Carteira() + u'/' + lModalidade;
}

QString TDOZuBancoBrasil::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &lCedente = Boleto().Cedente();
    const QString lConvenio = lCedente.Convenio();
    const qsizetype L = lConvenio.size();
    QString t = ComporNossoNumero(ATitulo);
    const QString lCarteira = ATitulo.Carteira();
    // The API's seven-digit agreement (checked by the composition), whatever blanks it is
    // stored with.
    if (ModoAPI())
        return QStringLiteral("000000") + PadRight(t.mid(3), 17, u' ') + PadRight(lCarteira, 2, u' ');
    const int m = CalcularTamMaximoNossoNumero(ATitulo.Carteira(), ATitulo.NossoNumero());
    if ((lCarteira == QLatin1StringView("16") || lCarteira == QLatin1StringView("18")) && L == 6 && m == 17)
        return PadRight(lConvenio, 6, u' ') + PadRight(t, 17, u' ') + QStringLiteral("21");
    if (L <= 6)
        return PadRight(t, 11, u' ') + PadLeft(SoDigitos(lCedente.Agencia()), 4, u'0') +
               PadLeft(QString::number(Inteiro(SoDigitos(lCedente.Conta()))), 8, u'0') + PadRight(lCarteira, 2, u' ');
    if (L == 7)
        return QStringLiteral("000000") + PadRight(t, 17, u' ') + PadRight(lCarteira, 2, u' ');
    // Longer agreements: the number and the portfolio, which the base refuses unless they
    // make the 25 digits.
    return t + lCarteira;
}

QString TDOZuBancoBrasil::ExtrairNossoNumeroRetorno240(const QString &AConvenio, const QString &, const QString &ALinha)
{
    const qsizetype W = AConvenio.size();
    const auto lTrecho = [&](int ADe, int AAte) { return TrechoCnab(ALinha, ADe, AAte).toString(); };
    if (W == 6 && lTrecho(38, 57).trimmed().size() == 17)
        return lTrecho(38, 54);
    if (W <= 4)
        return lTrecho(42, 48);
    if (W <= 6)
        return lTrecho(44, 48);
    if (W == 7)
        return lTrecho(45, 54);
    return lTrecho(38, 57);
}

// --- occurrence tables

TDOZuTipoOcorrencia TDOZuBancoBrasil::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    const bool l240 = Boleto().LayoutRemessa() == c240;
    return ComDoisDigitos(ACodOcorrencia,
                          [l240](QStringView ACodigo) { return TabelasBancoBrasil::Ocorrencias(l240).Membro(ACodigo); });
}

QString TDOZuBancoBrasil::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return TabelasBancoBrasil::CodigosOcorrencia(Boleto().LayoutRemessa() == c240).Codigo(ATipoOcorrencia);
}

QString TDOZuBancoBrasil::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    const bool l240 = Boleto().LayoutRemessa() == c240;
    return TabelasBancoBrasil::DescricoesOcorrencia(l240).Texto(TipoOcorrenciaToCod(ATipoOcorrencia));
}

QString TDOZuBancoBrasil::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    return TabelasBancoBrasil::DescricaoMotivo(Boleto().LayoutRemessa() == c240, ATipoOcorrencia, ACodMotivo);
}

TDOZuTipoOcorrencia TDOZuBancoBrasil::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    return TabelasBancoBrasil::OcorrenciasRemessa().Membro(Dois(QString::number(ACodOcorrencia)));
}

// --- CNAB 240 remittance

int TDOZuBancoBrasil::VersaoArquivo() const
{
    return Um(fpLayoutVersaoArquivo, {30, 40, 80, 82, 83, 84, 87}) ? fpLayoutVersaoArquivo : 30;
}

QString TDOZuBancoBrasil::GerarRegistroHeader240(int ANumeroRemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    // The versions the headers write: the chosen file version when the bank knows it, and
    // the batch version that goes with it.
    const int lArquivo = VersaoArquivo();
    static constexpr std::pair<int, int> kLotes[] = {{30, 20}, {40, 30}, {80, 40}, {82, 41},
                                                     {83, 42}, {84, 43}, {87, 45}};
    int lLote = 20;
    for (const auto &[a, l] : kLotes)
        if (a == lArquivo)
            lLote = l;
    const int lArquivoAntes = fpLayoutVersaoArquivo, lLoteAntes = fpLayoutVersaoLote;
    fpLayoutVersaoArquivo = lArquivo;
    fpLayoutVersaoLote = lLote;
    struct TRestaurar {
        int &Arquivo, &Lote;
        int A, L;
        ~TRestaurar()
        {
            Arquivo = A;
            Lote = L;
        }
    } lRestaurar{fpLayoutVersaoArquivo, fpLayoutVersaoLote, lArquivoAntes, lLoteAntes};
    TContextoBoleto c(*this);
    c.NumeroRemessa = ANumeroRemessa;
    const TLayoutCnabBoleto &lLayout = LayoutCnab240();
    return MontarRegistro(lLayout.Registro(TTipoRegistroCnab::HeaderArquivo), c) + kQuebra +
           MontarRegistro(lLayout.Registro(TTipoRegistroCnab::HeaderLote), c);
}

void TDOZuBancoBrasil::PrepararTitulo240(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &lCedente = Boleto().Cedente();
    TValores v;
    const int lCarteira = Inteiro(ATitulo.Carteira());
    // 1. nosso número: zeros when the bank numbers the title.
    if (Um(lCarteira, {11, 31, 51, 12, 15, 17}) && lCedente.ResponEmissao() != tbCliEmite &&
        Inteiro(ATitulo.NossoNumero()) == 0) {
        v.NossoNumero = QString(20, u'0');
    } else {
        const qsizetype L = lCedente.Convenio().size();
        v.NossoNumero = ComporNossoNumero(ATitulo);
        if (!(L == 7 || (L == 6 && CalcularTamMaximoNossoNumero(ATitulo.Carteira(), ATitulo.NossoNumero()) == 17)))
            v.NossoNumero += DigitoDe(v.NossoNumero);
    }
    // 2. protest or negativation
    QString lCodigo;
    switch (ATitulo.CodigoNegativacao()) {
    case cnProtestarCorrido: lCodigo = QStringLiteral("1"); break;
    case cnProtestarUteis: lCodigo = QStringLiteral("2"); break;
    case cnNaoProtestar: lCodigo = QStringLiteral("3"); break;
    case cnNegativar: lCodigo = QStringLiteral("8"); break;
    default: lCodigo = ATitulo.TipoDiasProtesto() == diCorridos ? QStringLiteral("1") : QStringLiteral("2"); break;
    }
    const int lDias = lCodigo == QLatin1StringView("8")   ? ATitulo.DiasDeNegativacao()
                      : lCodigo == QLatin1StringView("3") ? 0
                                                          : ATitulo.DiasDeProtesto();
    if (lCodigo != QLatin1StringView("3") && lDias > 0) {
        v.ProtestoCodigo = lCodigo;
        v.ProtestoDias = Dois(QString::number(lDias));
    } else {
        v.ProtestoCodigo = QStringLiteral("3");
        v.ProtestoDias = QStringLiteral("00");
    }
    // 3. movement
    v.Movimento = TabelasBancoBrasil::MovimentosRemessa240().Codigo(ATitulo.OcorrenciaOriginal().Tipo());
    // 4. and 5.
    v.Especie = TabelasBancoBrasil::Especies240().CodigoDoTexto(ATitulo.EspecieDoc());
    v.Aceite = ATitulo.Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N");
    // 6. and 7.
    const bool lEmail = ATitulo.CarteiraEnvio() == tceBancoEmail;
    switch (lCedente.ResponEmissao()) {
    case tbBancoEmite: v.EmissaoDistribuicao = lEmail ? QStringLiteral("13") : QStringLiteral("11"); break;
    case tbBancoReemite: v.EmissaoDistribuicao = lEmail ? QStringLiteral("43") : QStringLiteral("41"); break;
    case tbBancoNaoReemite: v.EmissaoDistribuicao = QStringLiteral("52"); break;
    default: v.EmissaoDistribuicao = QStringLiteral("22"); break;
    }
    // 8. portfolio code
    QString k;
    switch (ATitulo.CaracTitulo()) {
    case tcVinculada: k = QStringLiteral("2"); break;
    case tcCaucionada: k = QStringLiteral("3"); break;
    case tcDescontada: k = QStringLiteral("4"); break;
    case tcVendor: k = QStringLiteral("5"); break;
    case tcDiretaEspecial: k = QStringLiteral("7"); break;
    default: k = QStringLiteral("1"); break;
    }
    const int p = lCarteira;
    if (Um(p, {11, 12}) && k == QLatin1StringView("1"))
        v.CodigoCarteira = QStringLiteral("1");
    else if ((Um(p, {11, 17}) && (k == QLatin1StringView("2") || k == QLatin1StringView("3"))) || p == 31)
        v.CodigoCarteira = k;
    else if ((Um(p, {11, 17}) && k == QLatin1StringView("4")) || p == 51)
        v.CodigoCarteira = k;
    else
        v.CodigoCarteira = QStringLiteral("7");
    // 9. interest: a mora code left empty is derived here, not written into the title.
    v.DataMora = ATitulo.ValorMoraJuros() > 0 && ATitulo.DataMoraJuros() > 0
                     ? FormatDateTime(QStringLiteral("ddmmyyyy"), ATitulo.DataMoraJuros())
                     : QStringLiteral("00000000");
    const QString lMora = ATitulo.CodigoMora().isEmpty()
                              ? (ATitulo.ValorMoraJuros() > 0 ? QStringLiteral("1") : QStringLiteral("3"))
                              : ATitulo.CodigoMora();
    v.CodigoMora = lMora.trimmed().left(1);
    v.ValorMora = ATitulo.ValorMoraJuros() > 0 ? ATitulo.ValorMoraJuros() : 0;
    // 10. and 11. discounts
    if (ATitulo.ValorDesconto() > Currency() && ATitulo.DataDesconto() > 0) {
        v.CodigoDesconto =
            ATitulo.TipoDesconto() == tdPercentualAteDataInformada ? QStringLiteral("2") : QStringLiteral("1");
        v.DataDesconto = FormatDateTime(QStringLiteral("ddmmyyyy"), ATitulo.DataDesconto());
    } else {
        v.CodigoDesconto = ATitulo.ValorDesconto() > Currency() ? QStringLiteral("3") : QStringLiteral("0");
        v.DataDesconto = QStringLiteral("00000000");
    }
    v.DataDesconto2 = ATitulo.ValorDesconto2() > Currency() && ATitulo.DataDesconto2() > ATitulo.DataDesconto()
                          ? DataOuZeros(ATitulo.DataDesconto2(), "ddmmyyyy")
                          : QStringLiteral("00000000");
    v.DataDesconto3 = ATitulo.ValorDesconto3() > Currency() && ATitulo.DataDesconto3() > ATitulo.DataDesconto2()
                          ? DataOuZeros(ATitulo.DataDesconto3(), "ddmmyyyy")
                          : QStringLiteral("00000000");
    // 12. fine
    if (ATitulo.PercentualMulta() > 0) {
        v.CodigoMulta = ATitulo.MultaValorFixo() ? QStringLiteral("1") : QStringLiteral("2");
        v.DataMulta = DataOuZeros(ATitulo.DataMulta(), "ddmmyyyy");
        v.ValorMulta = ATitulo.PercentualMulta();
    } else {
        v.CodigoMulta = QStringLiteral("0");
        v.DataMulta = QStringLiteral("00000000");
    }
    // 13. and 14.
    v.Mensagem = ATitulo.Mensagem().Count() > 0 ? ATitulo.Mensagem().Strings(0) : QString();
    v.DiasBaixa = QStringLiteral("   ");
    if (v.Movimento == QLatin1StringView("01")) {
        const TDateTime lLimite = std::max(ATitulo.DataBaixa(), ATitulo.DataLimitePagto());
        v.DiasBaixa = lLimite > ATitulo.Vencimento()
                          ? PadLeft(QString::number(DaysBetween(ATitulo.Vencimento(), lLimite)), 3, u'0')
                          : QStringLiteral("000");
    }
    FValores = std::move(v);
}

QString TDOZuBancoBrasil::GerarRegistroTransacao240(const TDOZuTitulo &ATitulo)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    PrepararTitulo240(ATitulo);
    const TLayoutCnabBoleto &lLayout = LayoutCnab240();
    TContextoBoleto c(*this, &ATitulo);
    QString lTexto;
    lTexto.reserve(4 * 242);
    const auto lSegmento = [&](TTipoRegistroCnab ATipo) {
        c.Sequencia = ++FSegmentos;
        if (!lTexto.isEmpty())
            lTexto += kQuebra;
        lTexto += MontarRegistro(lLayout.Registro(ATipo), c);
    };
    lSegmento(TTipoRegistroCnab::SegmentoP);
    lSegmento(TTipoRegistroCnab::SegmentoQ);
    lSegmento(TTipoRegistroCnab::SegmentoR);
    if (ATitulo.CarteiraEnvio() == tceBancoEmail) {
        lSegmento(TTipoRegistroCnab::SegmentoS);
        ++fQtMsg;
    }
    return lTexto;
}

QString TDOZuBancoBrasil::GerarRegistroTrailler240(TStringList &ARemessa)
{
    // The batch holds every segment written since the header, S included.
    fpQtdRegsLote = FSegmentos;
    FSegmentos = 0;
    fQtMsg = 0;
    return TDOZuBancoClass::GerarRegistroTrailler240(ARemessa);
}

// --- CNAB 400 remittance

void TDOZuBancoBrasil::GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    TContextoBoleto c(*this);
    c.NumeroRemessa = ANumeroRemessa;
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::HeaderArquivo), c));
}

void TDOZuBancoBrasil::PrepararTitulo400(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &lCedente = Boleto().Cedente();
    TValores v;
    const int p = Inteiro(ATitulo.Carteira());
    // 1.
    if (Um(p, {11, 31, 51}) || (Um(p, {12, 15, 17}) && lCedente.ResponEmissao() != tbCliEmite)) {
        v.NossoNumero = QString(20, u'0');
        v.Digito = QStringLiteral(" ");
    } else {
        v.NossoNumero = ComporNossoNumero(ATitulo);
        v.Digito = DigitoDe(v.NossoNumero);
    }
    // 2. to 5.
    v.Movimento = TabelasBancoBrasil::MovimentosRemessa400().Codigo(ATitulo.OcorrenciaOriginal().Tipo());
    v.Aceite = ATitulo.Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N");
    v.Especie = TabelasBancoBrasil::Especies400().CodigoDoTexto(ATitulo.EspecieDoc());
    v.Caracteristica = QStringLiteral("     ");
    const int lCarteiraEstrita = StrToInt(ATitulo.Carteira());
    if (lCarteiraEstrita == 11 || lCarteiraEstrita == 17) {
        switch (lCedente.CaracTitulo()) {
        case tcVinculada: v.Caracteristica = QStringLiteral("02VIN"); break;
        case tcDescontada: v.Caracteristica = QStringLiteral("04DSC"); break;
        case tcVendor: v.Caracteristica = QStringLiteral("08VDR"); break;
        default: break;
        }
    }
    // 6. instructions and protest days, on copies: the title keeps the caller's instructions.
    const auto lNormal = [](const QString &I) { return I == QLatin1StringView("00") ? QString() : I.trimmed(); };
    QString I1 = lNormal(ATitulo.Instrucao1()), I2 = lNormal(ATitulo.Instrucao2());
    if (!(I1.isEmpty() && I2.isEmpty()) && I1 == I2)
        throw Exception(QStringLiteral("A Instrução1 não pode ser igual a Instrução2."));
    QString D;
    QString Z;
    const auto lVazioOu = [](const QString &I, const char *ACodigo) {
        return I.isEmpty() || I == QLatin1StringView(ACodigo);
    };
    if (I1 == QLatin1StringView("88") || I2 == QLatin1StringView("88")) {
        if (I1 == QLatin1StringView("06"))
            I1 = QStringLiteral("00");
        if (I2 == QLatin1StringView("06"))
            I2 = QStringLiteral("00");
        D = QString::number(ATitulo.DiasDeProtesto());
        Z = Dois(I1) + Dois(I2);
    } else {
        Z = Dois(I1) + Dois(I2);
        if (ATitulo.DataProtesto() > 0 && ATitulo.DataProtesto() > ATitulo.Vencimento()) {
            D = QStringLiteral("  ");
            const int dc = DaysBetween(ATitulo.Vencimento(), ATitulo.DataProtesto());
            const bool lCorridos = ATitulo.TipoDiasProtesto() == diCorridos;
            const int d = lCorridos ? dc : DiasUteis(ATitulo.Vencimento(), ATitulo.DataProtesto());
            const QString dd = Dois(QString::number(d));
            if (d >= 3 && d <= 5) {
                if (I1.isEmpty() || I1 == dd)
                    Z = dd + (I2 == dd ? QStringLiteral("00") : Dois(I2));
                else if (I2.isEmpty() || I2 == dd)
                    Z = Dois(I1) + dd;
            } else {
                if (lVazioOu(I1, "06"))
                    Z = QStringLiteral("06") + (I2 == QLatin1StringView("06") ? QStringLiteral("00") : Dois(I2));
                else if (lVazioOu(I2, "06"))
                    Z = Dois(I1) + QStringLiteral("06");
                D = QString::number(dc);
            }
            if (lCorridos && dc >= 6 && (lVazioOu(I1, "06") || lVazioOu(I2, "06"))) {
                if (lVazioOu(I1, "06"))
                    Z = QStringLiteral("06") + Dois(I2);
                if (lVazioOu(I2, "06") && I1 != QLatin1StringView("06"))
                    Z = Dois(I1) + QStringLiteral("06");
                D = QString::number(dc);
            }
        } else if (v.Movimento != QLatin1StringView("02")) {
            D = QStringLiteral("  ");
        }
        if (Um(Inteiro(I1), {3, 4, 5, 10, 15, 20, 25, 30, 35, 40, 45}) ||
            Um(Inteiro(I2), {3, 4, 5, 10, 15, 20, 25, 30, 35, 40, 45})) {
            if (I1 == QLatin1StringView("06"))
                I1 = QStringLiteral("00");
            if (I2 == QLatin1StringView("06"))
                I2 = QStringLiteral("00");
            D = QStringLiteral("  ");
            Z = Dois(I1) + Dois(I2);
        }
    }
    v.DiasProtesto400 = ATitulo.DiasDeNegativacao() > 0 ? Dois(QString::number(ATitulo.DiasDeNegativacao())) : Dois(D);
    // 7. discount date
    v.DataDesconto = QStringLiteral("000000");
    if (ATitulo.ValorDesconto() > Currency())
        v.DataDesconto = ATitulo.DataDesconto() > EncodeDate(2000, 1, 1)
                             ? FormatDateTime(QStringLiteral("ddmmyy"), ATitulo.DataDesconto())
                             : QStringLiteral("777777");
    // 9. guarantor or message
    const TDOZuSacadoAvalista &lAvalista = ATitulo.Sacado().SacadoAvalista();
    if (!lAvalista.CNPJCPF().isEmpty())
        v.AvalistaOuMensagem = lAvalista.Pessoa() == pJuridica
                                   ? lAvalista.NomeAvalista().left(21) + QStringLiteral(" CNPJ") + lAvalista.CNPJCPF()
                                   : lAvalista.NomeAvalista().left(25) + QStringLiteral(" CPF") + lAvalista.CNPJCPF();
    if (ATitulo.Mensagem().Count() > 0)
        v.AvalistaOuMensagem = ATitulo.Mensagem().Strings(0);
    // 10. days to write-off
    v.DiasBaixa = QStringLiteral("   ");
    if (v.Movimento == QLatin1StringView("01") || v.Movimento == QLatin1StringView("39")) {
        const TDateTime lLimite = std::max(ATitulo.DataBaixa(), ATitulo.DataLimitePagto());
        if (lLimite > ATitulo.Vencimento())
            v.DiasBaixa = PadLeft(QString::number(DaysBetween(ATitulo.Vencimento(), lLimite)), 3, u'0');
    }
    // 11.
    if (v.Movimento == QLatin1StringView("39")) {
        Z = QStringLiteral("0000");
        v.DataDesconto = v.DiasBaixa + QStringLiteral("000");
    }
    v.Instrucoes = Z;
    // 12.
    const bool lTipo7 = Boleto().Cedente().Convenio().trimmed().size() >= 7;
    v.TipoPagamento = !lTipo7 ? QStringLiteral(" ")
                      : ATitulo.TipoPagamento() == tpNao_Aceita_Valor_Divergente ? QStringLiteral("N")
                                                                                 : QStringLiteral("S");
    // the fine record
    if (ATitulo.PercentualMulta() > 0) {
        v.CodigoMulta = ATitulo.MultaValorFixo() ? QStringLiteral("1") : QStringLiteral("2");
        v.DataMulta = DataOuZeros(ATitulo.DataMulta(), "ddmmyy");
    } else {
        v.CodigoMulta = QStringLiteral("9");
        v.DataMulta = QStringLiteral("000000");
    }
    FValores = std::move(v);
}

void TDOZuBancoBrasil::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    PrepararTitulo400(ATitulo);
    TContextoBoleto c(*this, &ATitulo);
    const auto lAcrescentar = [&](const TLayoutCnabBoleto::TRegistro &ARegistro) {
        c.Linhas = ARemessa.Count();
        ARemessa.Add(MontarRegistro(ARegistro, c));
    };
    const bool lTipo7 = Boleto().Cedente().Convenio().trimmed().size() >= 7;
    lAcrescentar(LayoutCnab400().Registro(lTipo7 ? TTipoRegistroCnab::Detalhe7 : TTipoRegistroCnab::Detalhe1));
    if (FValores.Movimento == QLatin1StringView("01")) {
        lAcrescentar(LayoutMulta400().Registro(TTipoRegistroCnab::Detalhe5));
        if (ATitulo.Instrucao1().trimmed() == QLatin1StringView("88") ||
            ATitulo.Instrucao2().trimmed() == QLatin1StringView("88"))
            lAcrescentar(LayoutNegativacao400().Registro(TTipoRegistroCnab::Detalhe5));
    }
    if (!ATitulo.Sacado().Email().isEmpty())
        lAcrescentar(LayoutEmail400().Registro(TTipoRegistroCnab::Detalhe5));
}

void TDOZuBancoBrasil::GerarRegistroTrailler400(TStringList &ARemessa)
{
    TDOZuBancoClass::GerarRegistroTrailler400(ARemessa);
}

// --- returns
