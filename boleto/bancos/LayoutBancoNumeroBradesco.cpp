// The CNAB 400 of Uniprime (and, as an overlay, Cresol SC/RS) as tables: header, detail 1,
// message record 2 with lines 2 to 5, trailer; and its return, detail 1 with the beneficiary
// of the header and the first detail.
#include "boleto/bancos/DOZuBancoNumeroBradesco.h"

#include "Exception.h"
#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ComumCnab400.h"
#include "boleto/bancos/ConferenciaRetorno.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

// The downcast is unchecked, so every table here may only be run with a context whose Banco really
// is a TDOZuBancoNumeroBradesco or a class derived from it.
const TDOZuBancoNumeroBradesco &Banco(const TContextoBoleto &c) { return static_cast<const TDOZuBancoNumeroBradesco &>(c.Banco); }
const TDOZuBancoNumeroBradesco::TValores &V(const TContextoBoleto &c) { return Banco(c).Valores(); }

// The index counts from 0 while the field names count from 1, so Mensagem[2] asks for index 1. A
// title with two message lines gives empty text for indexes 2 to 4, and those fields are still
// written without reading past the list.
QString LinhaMensagem(const TDOZuTitulo &ATitulo, int AIndice)
{
    const TStringList &m = ATitulo.Mensagem();
    return AIndice < m.Count() ? m.Strings(AIndice) : QString();
}

// Street, number, district, city and state joined by blanks, in one allocation: read for every title.
QString Endereco(const TDOZuSacado &s)
{
    // The array order is the printed order. A part that is empty still gets its blank, so a
    // missing number leaves two blanks between street and district.
    const QString lPartes[] = {s.Logradouro(), s.Numero(), s.Bairro(), s.Cidade(), s.UF()};
    // Starts at the number of blanks, one fewer than the parts: 5 parts need 4. Parts of 5, 2, 6,
    // 5 and 2 characters give 4 + 20 = 24, exactly what the loop below appends.
    qsizetype lTamanho = std::size(lPartes) - 1;
    for (const QString &p : lPartes)
        lTamanho += p.size();
    QString r;
    r.reserve(lTamanho);
    for (const QString &p : lPartes) {
        // p is a reference into the array, so its address equals lPartes for the first part alone.
        // That keeps a blank from opening the address; looping by value would break the test.
        if (&p != lPartes)
            r += u' ';
        r += p;
    }
    return r;
}

}  // namespace

using TContextoFontes = TContextoBoleto;

namespace {

// Fills columns 395 to 400 of every record in this layout, the header included. The number comes
// from the sequence mode chosen in kRegistros.
constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);
// This source and the three below feed both the detail and the message record, so the two always
// name the same account. Change the conversion here rather than in one of the tables.
constexpr TFonteBoleto kCarteira = FONTE("Carteira", Inteiro(c.T().Carteira().trimmed()));
// The agency passes through SoDigitos before the conversion, so a dash or dot typed in the
// registration does not reach Inteiro. The account below is treated the same way, while its digit
// stays text because it goes to an Alfa field.
constexpr TFonteBoleto kAgencia = FONTE("Cedente.Agencia", Inteiro(SoDigitos(c.Cedente().Agencia())));
constexpr TFonteBoleto kConta = FONTE("Cedente.Conta", Inteiro(SoDigitos(c.Cedente().Conta())));
constexpr TFonteBoleto kContaDigito = FONTE("Cedente.ContaDigito", c.Cedente().ContaDigito());

// clang-format off
constexpr TCampoBoleto kHeader[] = {
    {  1,  26, Fixo,    "01REMESSA01COBRANCA       "},
    { 27,  46, Num,     FONTE("Cedente.CodigoCedente", c.Cedente().CodigoCedente())},
    { 47,  76, Alfa,    FONTE("Cedente.Nome", c.Cedente().Nome())},
    { 77,  79, Num,     FONTE("Banco.Numero", c.Banco.Numero())},
    { 80,  94, Alfa,    "UNIPRIME"},
    { 95, 100, Data("ddmmyy"), FONTE("Agora", TValorCnab::Data(c.Agora))},
    {101, 108, Brancos},
    {109, 110, Fixo,    "MX"},
    {111, 117, Num,     FONTE("NumeroRemessa", c.NumeroRemessa)},
    {118, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// Columns count from 1, include both ends and run without a gap to 400, so widening one field
// means moving its neighbours. Column 66 is "2" when the title has a fine percentage above zero
// and "0" otherwise. Column 93 is "2" when CarteiraEnvio is tceCedente and "1" for any other
// value. Only the first message line fits here, in the 60 columns from 335; the message record
// takes the next four.
constexpr TCampoBoleto kDetalhe[] = {
    {  1,   1, Fixo,    "1"},
    {  2,  20, Brancos},
    { 21,  21, Fixo,    "0"},
    { 22,  24, Num,     kCarteira},
    { 25,  29, Num,     kAgencia},
    { 30,  36, Num,     kConta},
    { 37,  37, Alfa,    kContaDigito},
    { 38,  62, Alfa,    FONTE("SeuNumero", c.T().SeuNumero())},
    { 63,  65, Fixo,    "000"},
    { 66,  66, Num,     FONTE("CodigoMulta", c.T().PercentualMulta() > 0 ? QStringLiteral("2") : QStringLiteral("0"))},
    { 67,  70, Num,     VALOR(Multa)},
    { 71,  81, Num,     VALOR(NossoNumero)},
    { 82,  82, Alfa,    VALOR(Digito)},
    { 83,  92, Valor(2), FONTE("ValorDescontoAntDia", c.T().ValorDescontoAntDia())},
    { 93,  93, Num,     FONTE("CarteiraEnvio", c.T().CarteiraEnvio() == tceCedente ? QStringLiteral("2") : QStringLiteral("1"))},
    { 94, 105, Brancos},
    {106, 106, Fixo,    "2"},
    {107, 108, Brancos},
    {109, 110, Num,     VALOR(Movimento)},
    {111, 120, Alfa,    FONTE("NumeroDocumento", c.T().NumeroDocumento())},
    {121, 126, Data("ddmmyy"), FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()))},
    {127, 139, Valor(2), FONTE("ValorDocumento", c.T().ValorDocumento())},
    {140, 147, Zeros},
    {148, 149, Alfa,    VALOR(Especie)},
    {150, 150, Fixo,    "N"},
    {151, 156, Data("ddmmyy"), FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()))},
    {157, 160, Num,     VALOR(Instrucoes)},
    {161, 173, Valor(2), FONTE("ValorMoraJuros", TValorCnab::Real(c.T().ValorMoraJuros()))},
    {174, 179, Num,     FONTE("DataDesconto", ComumCnab400::DataDesde2000(c.T().DataDesconto()))},
    {180, 192, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto())},
    {193, 205, Valor(2), FONTE("ValorIOF", c.T().ValorIOF())},
    {206, 218, Valor(2), FONTE("ValorAbatimento", c.T().ValorAbatimento())},
    {219, 220, Num,     FONTE("Sacado.Pessoa", ComumCnab400::TipoSacado(c.T(), "99"))},
    {221, 234, Num,     FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()))},
    {235, 274, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado())},
    {275, 314, Alfa,    FONTE("Sacado.Endereco", Endereco(c.T().Sacado()))},
    {315, 326, Brancos},
    {327, 334, Alfa,    FONTE("Sacado.CEP", c.T().Sacado().CEP())},
    {335, 394, Alfa,    FONTE("Mensagem[1]", LinhaMensagem(c.T(), 0))},
    {395, 400, Num,     kSequencia},
};
// Four lines of 80 columns fill 2 to 321. From 367 on the record repeats portfolio, agency,
// account and NossoNumero with its digit, from the same sources as the detail, so it can be
// matched to its title; a change to one of these in the detail has to reach this table too.
constexpr TCampoBoleto kMensagem[] = {
    {  1,   1, Fixo,    "2"},
    {  2,  81, Alfa,    FONTE("Mensagem[2]", LinhaMensagem(c.T(), 1))},
    { 82, 161, Alfa,    FONTE("Mensagem[3]", LinhaMensagem(c.T(), 2))},
    {162, 241, Alfa,    FONTE("Mensagem[4]", LinhaMensagem(c.T(), 3))},
    {242, 321, Alfa,    FONTE("Mensagem[5]", LinhaMensagem(c.T(), 4))},
    {322, 366, Brancos},
    {367, 369, Num,     kCarteira},
    {370, 374, Num,     kAgencia},
    {375, 381, Num,     kConta},
    {382, 382, Alfa,    kContaDigito},
    {383, 393, Num,     VALOR(NossoNumero)},
    {394, 394, Alfa,    VALOR(Digito)},
    {395, 400, Num,     kSequencia},
};
constexpr TCampoBoleto kTrailer[] = {
    {  1,   1, Fixo,    "9"},
    {  2, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// Ties each kind of record to its table and to its way of numbering. All four use LinhaMaisUm
// because each table, even the header, ends in kSequencia; a record with no sequence mode would
// have nothing meaningful to put there.
constexpr TRegistroBoleto kRegistros[] = {
    {TTipoRegistroCnab::HeaderArquivo, 400, kHeader, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe2, 400, kMensagem, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::TrailerArquivo, 400, kTrailer, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};
// clang-format on

// --- return

TDOZuTitulo &T(TContextoRetornoBoleto &c) { return *c.Titulo; }
// Occurrence codes handed to ComumCnab400::LerMotivos. They are compared as numbers, so the "02"
// of columns 109 and 110 is the 2 of this list.
constexpr int kPrimeiroMotivoSempre[] = {2, 6, 9, 10, 15, 17};

// Does what the field table of the detail cannot: the occurrence, the optional credit date and the
// motives. The occurrence comes first because both the type set on the title and the reading of
// the motives depend on c.CodigoOcorrencia.
void LerDetalhe(TContextoRetornoBoleto &c, const QString &ALinha)
{
    auto &lBanco = static_cast<TDOZuBancoNumeroBradesco &>(c.Banco);
    c.CodigoOcorrencia = lBanco.CodigoOcorrenciaRetorno400(ALinha, c.Linha);
    T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(c.CodigoOcorrencia));
    // A credit date of "000000", or text that is no number, gives 0 here and leaves the title's
    // date as it was. Only a nonzero field such as "150324" is read as a date.
    if (LerInteiroCnab(TrechoCnab(ALinha, 296, 301), 0) != 0)
        T(c).SetDataCredito(LerData(ALinha, 296, 2, c.Janela));
    lBanco.LerMotivosRetorno400(c, ALinha);
}

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using Lido = const TLidoCnab;

// clang-format off
constexpr TCampoRetornoBoleto kHeaderRetorno[] = {
    { 27,  46, L::Aparado,  "CodigoCedente", [](C &c, Lido &l) { c.CodigoCedente = l.Texto.toString(); }},
    { 47,  76, L::Aparado,  "NomeCedente",   [](C &c, Lido &l) { c.NomeCedente = l.Texto.toString(); }},
    { 95, 100, L::DataDDMMYY, "DataArquivo", [](C &c, Lido &l) { c.Boleto.SetDataArquivo(l.Data); }},
    {109, 113, L::Inteiro,  "NumeroArquivo", [](C &c, Lido &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
    {380, 385, L::DataDDMMYY, "DataCreditoLanc", [](C &c, Lido &l) { c.Boleto.SetDataCreditoLanc(l.Data); }},
};
// The occurrence and the credit date are absent on purpose, as LerDetalhe reads them. SeuNumero
// and NossoNumero sit in the same columns as in the remittance, but NumeroDocumento does not: it
// leaves in 111 to 120 and comes back in 117 to 126.
constexpr TCampoRetornoBoleto kDetalheRetorno[] = {
    CNAB_TEXTO_RETORNO(22, 24, Carteira),
    CNAB_TEXTO_RETORNO(38, 62, SeuNumero),
    CNAB_TEXTO_RETORNO(71, 81, NossoNumero),
    CNAB_DATA_RETORNO(111, 116, DataDDMMYY, DataOcorrencia),
    CNAB_TEXTO_RETORNO(117, 126, NumeroDocumento),
    CNAB_DATA_RETORNO(147, 152, DataDDMMYY, Vencimento),
    CNAB400_RETORNO_VALORES,
    CNAB400_RETORNO_DESPESAS_IOF,
    CNAB_VALOR_RETORNO(280, 292, ValorOutrosCreditos),
};
// A line whose first column is '1' opens a new title, filled by kDetalheRetorno and LerDetalhe
// together.
constexpr TRegistroRetornoBoleto kRegistrosRetorno[] = {
    {u'1', TTituloRetornoCnab::Novo, kDetalheRetorno, LerDetalhe},
};
// clang-format on

// The beneficiary of line 2: kind 11 is a CPF in 7 to 17; the agency where the bank keeps it.
void LerCedenteDoArquivo(TContextoRetornoBoleto &c)
{
    // Comes first because every slice below counts on fixed columns.
    ConferenciaRetorno::ConferirTamanhoLinhas(*c.Linhas, 400);
    // Index 1 is the second line, the first detail. A file with the header alone gives an empty
    // text to slice instead of an index outside the list.
    const QString lLinha = c.Linhas->Count() > 1 ? c.Linhas->Strings(1) : QString();
    const int lTipo = Inteiro(TrechoCnab(lLinha, 2, 3));
    c.TipoInscricao = lTipo;
    // A CPF has 11 digits in a field of 14, so the three filler columns 4 to 6 are skipped:
    // "00012345678901" gives "12345678901". Any other kind takes the whole field.
    c.Documento = lTipo == 11 ? Trecho(lLinha, 7, 17) : Trecho(lLinha, 4, 17);
    const int lDe = c.Banco.DefinePosicaoAgenciaRetorno();
    // Both ends are included, hence the minus 1: a start of 25 and a size of 5 read 25 to 29. The
    // account below follows the same rule from column 30, so a size of 7 ends at 36, just before
    // the digit in 37.
    c.Agencia = Trecho(lLinha, lDe, lDe + c.Banco.TamanhoAgencia() - 1).trimmed();
    c.Conta = Trecho(lLinha, 30, 29 + c.Banco.TamanhoConta()).trimmed();
    c.ContaDigito = Trecho(lLinha, 37, 37);
}

// Needs c.CodigoCedente and c.NomeCedente already filled from the header fields. The data of the
// file are read and validated before anything is written to the beneficiary, so a file that is
// refused here leaves it unchanged.
void LerHeaderRetorno(TContextoRetornoBoleto &c, const QString &)
{
    auto &lBanco = static_cast<TDOZuBancoNumeroBradesco &>(c.Banco);
    LerCedenteDoArquivo(c);
    c.Banco.ValidarDadosRetorno(c.Agencia, c.Conta, QString(), false);
    // The company code is compared only when the beneficiary is the one already registered. When
    // it is to be taken from the file there is nothing to compare with, and LerCedenteRetorno400
    // replaces its data instead.
    if (!c.Boleto.LeCedenteRetorno())
        lBanco.ConferirCodigoEmpresaRetorno(c.CodigoCedente);
    // Set in both cases: kind 11 is a person, and every other kind counts as a company.
    c.Boleto.Cedente().SetTipoInscricao(c.TipoInscricao == 11 ? pFisica : pJuridica);
    if (c.Boleto.LeCedenteRetorno())
        lBanco.LerCedenteRetorno400(c);
}

}  // namespace

// The method is const for the bank, yet it changes the beneficiary reached through the context. It
// uses only what LerCedenteDoArquivo and the header fields left in c, so it must run after them.
void TDOZuBancoNumeroBradesco::LerCedenteRetorno400(const TContextoRetornoBoleto &c) const
{
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    try {
        lCedente.SetCNPJCPF(c.Documento);
    } catch (const Exception &) {
        // A document the file holds wrong keeps the one the beneficiary had.
    }
    lCedente.SetNome(c.NomeCedente);
    lCedente.SetAgencia(c.Agencia);
    // LerCedenteDoArquivo takes no agency digit from the line, so a fixed "0" replaces whatever
    // the beneficiary had.
    lCedente.SetAgenciaDigito(QStringLiteral("0"));
    lCedente.SetConta(c.Conta);
    lCedente.SetContaDigito(c.ContaDigito);
}

// Reads "06" as 6. The reading is strict, and the field name and line number go along so that an
// unreadable code can be reported by its place.
int TDOZuBancoNumeroBradesco::CodigoOcorrenciaRetorno400(const QString &ALinha, int ANumeroLinha) const
{
    return int(LerCampoRetornoCnab(ALinha, ANumeroLinha, "OcorrenciaOriginal", 109, 110, TLeituraCnab::InteiroEstrito).Inteiro);
}

void TDOZuBancoNumeroBradesco::LerMotivosRetorno400(TContextoRetornoBoleto &c, const QString &ALinha)
{
    // Motives are numbers here: one that is none stops the reading, naming the line.
    try {
        ComumCnab400::LerMotivos(*this, ALinha, c.CodigoOcorrencia, *c.Titulo, kPrimeiroMotivoSempre, false);
    } catch (const EConvertError &) {
        // Turns a bare conversion error into one that names the field and its columns. Only
        // EConvertError is handled; any other exception passes through unchanged.
        CampoRetornoCnabIlegivel("MotivoRejeicao", 319, 328, TLeituraCnab::InteiroEstrito, ALinha, c.Linha);
    }
}

namespace {
// The empty braces stand where a table for the first detail could go. None is needed, because
// LerHeaderRetorno gets the beneficiary from the second line by itself.
constexpr TRetornoCnabBoleto kRetorno{"Uniprime e Cresol SC/RS retorno CNAB 400", 400, 77, TSeletorDetalheCnab::Tipo,
                                      kHeaderRetorno, kRegistrosRetorno, {}, LerHeaderRetorno};
}  // namespace

// The layout is built on the first call from the standard 400 layout and these records, then
// shared by all later calls. The reference stays valid until the program ends.
const TLayoutCnabBoleto &TDOZuBancoNumeroBradesco::LayoutCnab400() const
{
    static const TLayoutCnabBoleto lLayout("Uniprime CNAB 400", LayoutPadrao400(), {}, kRegistros);
    return lLayout;
}

const TRetornoCnabBoleto &TDOZuBancoNumeroBradesco::RetornoCnab400() const { return kRetorno; }
