// Banco da Amazônia's returns as field tables: the CNAB 240 segments T and U, and the CNAB 400
// detail in its two forms, by the width of the beneficiary's agreement.
#include "boleto/bancos/DOZuBancoAmazonia.h"

#include "Exception.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ComumCnab400.h"
#include "boleto/bancos/ConferenciaRetorno.h"
#include "boleto/cnab/AuxiliaresCnab.h"

namespace {

using namespace UtilBancos;

// Reads Banco da Amazônia's returns with constant tables, adding methods for the values whose
// place or meaning depends on the beneficiary's agreement. CNAB 240 has one layout; CNAB 400 has
// two, and the bank object picks one by the width of the agreement before reading starts. The
// header method checks or fills the beneficiary, then the detail records create the titles. The
// limit on the length of a title's number is state shared through the bank: it is set for the file
// before the titles are read and put back to 10 at the end.
TDOZuTitulo &T(TContextoRetornoBoleto &c) { return *c.Titulo; }

// The fallback -1 keeps text that gives no number apart from a real zero, so only a field of zeros
// counts as an absent date.
bool Zeros(QStringView ATexto) { return LerInteiroCnab(ATexto, -1) == 0; }

// The last character is never removed: "0012" gives "12", "0000" gives "0", and an empty text
// stays empty.
QString SemZerosAEsquerda(const QString &ATexto)
{
    qsizetype i = 0;
    // Testing i + 1 rather than i is what saves the final zero, and it also keeps the index in
    // range for an empty text.
    while (i + 1 < ATexto.size() && ATexto.at(i) == u'0')
        ++i;
    return ATexto.mid(i);
}

// The text is stored as read and the number finds the description under the title's occurrence
// type, which must already be set. One entry goes into each list, keeping them parallel.
void AcrescentarMotivo(TContextoRetornoBoleto &c, const QString &ACodigo, int ANumero)
{
    T(c).MotivoRejeicaoComando().Add(ACodigo);
    T(c).DescricaoMotivoRejeicaoComando().Add(c.Banco.CodMotivoRejeicaoToDescricao(T(c).OcorrenciaOriginal().Tipo(), ANumero));
}

void LerSegmentoT(TContextoRetornoBoleto &c, const QString &ALinha)
{
    // The start of the number depends on the beneficiary's agreement, so no table entry can hold
    // it. When the beneficiary comes from the file, LerHeaderRetorno240 must have set the
    // agreement by now.
    const int lDe = c.Boleto.Cedente().Convenio().size() == 6 ? 44 : 38;
    // The end position is included, hence the -1: a length of 20 starting at 38 ends at 57.
    T(c).SetNossoNumero(Trecho(ALinha, lDe, lDe + c.Banco.TamanhoMaximoNossoNum() - 1));
    for (int i = 0; i < 5; ++i) {
        // With i from 0 to 4 the pairs run from 214-215 to 222-223; blank ones are skipped.
        const QString lCodigo = Trecho(ALinha, 214 + 2 * i, 215 + 2 * i);
        if (!lCodigo.trimmed().isEmpty())
            AcrescentarMotivo(c, lCodigo, Inteiro(lCodigo));
    }
}

// The occurrences whose settlement code a CNAB 400 detail gives.
bool Liquidacao(int ACodigo) { return Um(ACodigo, {5, 6, 7, 8, 15, 46}); }

// One body serves both CNAB 400 forms. The flag, fixed when the record tables are built, selects
// the positions and the way codes are stored; true stands for the seven-digit agreement.
template <bool AConvenio7>
void LerDetalhe400(TContextoRetornoBoleto &c, const QString &ALinha)
{
    // The number is read again here because the title holds only the translated type, while the
    // tests below are on the bank's number.
    const int lCodigo = Inteiro(TrechoCnab(ALinha, 109, 110));
    if (Liquidacao(lCodigo)) {
        // The two forms store the code differently: for "06" in the line, the seven-digit form
        // keeps "06" and the six-digit one gives "6".
        T(c).SetCodigoLiquidacao(AConvenio7 ? Trecho(ALinha, 109, 110) : QString::number(lCodigo));
        T(c).SetCodigoLiquidacaoDescricao(c.Banco.TipoOcorrenciaToDescricao(T(c).OcorrenciaOriginal().Tipo()));
    }
    // Covers 5 to 8 as well, so those settlements also get a reason, while 15 and 46 don't.
    if (lCodigo >= 2 && lCodigo <= 10) {
        // The reason takes two positions, 87-88 for the seven-digit agreement and 81-82 for the
        // six-digit one.
        const int lDe = AConvenio7 ? 87 : 81;
        const QString lMotivo = Trecho(ALinha, lDe, lDe + 1);
        // The six-digit agreement's file holds a number there, or it is no file of the bank.
        AcrescentarMotivo(c, lMotivo,
                          AConvenio7 ? Inteiro(lMotivo)
                                     : int(LerCampoRetornoCnab(ALinha, c.Linha, "MotivoRejeicao", lDe, lDe + 1,
                                                               TLeituraCnab::InteiroEstrito)
                                               .Inteiro));
    }
    T(c).SetCarteira(Trecho(ALinha, 107, 108));
    // The eleven positions of the six-digit agreement's number hold one more than the title's
    // ten: its leading zeros would have the title refuse every number of the file.
    T(c).SetNossoNumero(SemZerosAEsquerda(AConvenio7 ? Trecho(ALinha, 71, 80) : Trecho(ALinha, 63, 73)));
    // A zero field, or one that gives no number, leaves the title without a new credit date.
    if (LerInteiroCnab(TrechoCnab(ALinha, 176, 181), 0) != 0)
        T(c).SetDataCredito(LerData(ALinha, 176, 2, c.Janela));
}

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using V = const TLidoCnab;

// clang-format off
constexpr TCampoRetornoBoleto kHeader240[] = {
    {144, 151, L::DataDDMMYYYY, "DataArquivo", [](C &c, V &l) { c.Boleto.SetDataArquivo(l.Data); }},
    {158, 163, L::Inteiro,  "NumeroArquivo", [](C &c, V &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
    { 73, 102, L::Aparado,  "NomeCedente",   [](C &c, V &l) { c.NomeCedente = l.Texto.toString(); }},
    { 19,  32, L::ComoLido, "CNPJCPF",       [](C &c, V &l) { c.Documento = LetrasEDigitos(l.Texto.toString()); }},
    { 33,  52, L::ComoLido, "Convenio",      [](C &c, V &l) { c.Convenio = SemZerosAEsquerda(l.Texto.toString()).trimmed(); }},
    { 53,  57, L::Aparado,  "Agencia",       [](C &c, V &l) { c.Agencia = l.Texto.toString(); }},
    { 58,  58, L::Aparado,  "AgenciaDigito", [](C &c, V &l) { c.AgenciaDigito = l.Texto.toString(); }},
    { 59,  70, L::Aparado,  "Conta",         [](C &c, V &l) { c.Conta = l.Texto.toString(); }},
    { 71,  71, L::Aparado,  "ContaDigito",   [](C &c, V &l) { c.ContaDigito = l.Texto.toString(); }},
    { 18,  18, L::Inteiro,  "TipoInscricao", [](C &c, V &l) { c.TipoInscricao = int(l.Inteiro); }},
};
// NossoNumero has no entry because LerSegmentoT works out its position. The due date is stored
// only when the field isn't all zeros, so an absent date doesn't overwrite the title's.
constexpr TCampoRetornoBoleto kSegmentoT[] = {
    CNAB_TEXTO_RETORNO(106, 130, SeuNumero),
    CNAB_TEXTO_RETORNO(59, 73, NumeroDocumento),
    CNAB_TEXTO_RETORNO(58, 58, Carteira),
    { 74,  81, L::DataDDMMYYYY, "Vencimento",  [](C &c, V &l) { if (!Zeros(l.Texto)) T(c).SetVencimento(l.Data); }},
    CNAB_VALOR_RETORNO(82, 96, ValorDocumento),
    CNAB_VALOR_RETORNO(199, 213, ValorDespesaCobranca),
    { 16,  17, L::Inteiro,  "OcorrenciaOriginal", [](C &c, V &l) {
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},
};
// Completes the title opened by the segment T. Both dates are guarded by Zeros, as an occurrence
// may come without a credit date.
constexpr TCampoRetornoBoleto kSegmentoU[] = {
    { 18,  32, L::Valor, "ValorMoraJuros",      [](C &c, V &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},
    CNAB_VALOR_RETORNO(33, 47, ValorDesconto),
    CNAB_VALOR_RETORNO(48, 62, ValorAbatimento),
    CNAB_VALOR_RETORNO(63, 77, ValorIOF),
    CNAB_VALOR_RETORNO(78, 92, ValorRecebido),
    CNAB_VALOR_RETORNO(108, 122, ValorOutrasDespesas),
    CNAB_VALOR_RETORNO(123, 137, ValorOutrosCreditos),
    {138, 145, L::DataDDMMYYYY, "DataOcorrencia", [](C &c, V &l) { if (!Zeros(l.Texto)) T(c).SetDataOcorrencia(l.Data); }},
    {146, 153, L::DataDDMMYYYY, "DataCredito",    [](C &c, V &l) { if (!Zeros(l.Texto)) T(c).SetDataCredito(l.Data); }},
};
constexpr TRegistroRetornoBoleto kRegistros240[] = {
    {u'T', TTituloRetornoCnab::Novo, kSegmentoT, LerSegmentoT},
    {u'U', TTituloRetornoCnab::Ultimo, kSegmentoU},
};

// The two CNAB 400 headers differ only in where the agreement lies, so its range is the parameter.
// Every line but the last must end in a backslash, and a // comment inside would swallow the lines
// joined after it.
#define HEADER_400(ConvenioDe, ConvenioAte)                                                                           \
    { 47,  76, L::Aparado,  "NomeCedente",   [](C &c, V &l) { c.NomeCedente = l.Texto.toString(); }},                 \
    { 27,  30, L::Aparado,  "Agencia",       [](C &c, V &l) { c.Agencia = l.Texto.toString(); }},                     \
    { 31,  31, L::ComoLido, "AgenciaDigito", [](C &c, V &l) { c.AgenciaDigito = l.Texto.toString(); }},               \
    { 32,  39, L::Aparado,  "Conta",         [](C &c, V &l) { c.Conta = l.Texto.toString(); }},                       \
    { 40,  40, L::ComoLido, "ContaDigito",   [](C &c, V &l) { c.ContaDigito = l.Texto.toString(); }},                 \
    { ConvenioDe, ConvenioAte, L::ComoLido, "Convenio", [](C &c, V &l) { c.Convenio = l.Texto.toString(); }},        \
    {101, 107, L::Inteiro,  "NumeroArquivo", [](C &c, V &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},         \
    { 95, 100, L::DataDDMMYY, "DataArquivo", [](C &c, V &l) { c.Boleto.SetDataArquivo(l.Data); }}
// Only the range of SeuNumero varies between the forms. Carteira and NossoNumero are missing here
// because LerDetalhe400 sets them.
#define DETALHE_400(SeuNumeroDe, SeuNumeroAte)                                                                         \
    { SeuNumeroDe, SeuNumeroAte, L::ComoLido, "SeuNumero", [](C &c, V &l) { T(c).SetSeuNumero(l.Texto.toString()); }},\
    CNAB_TEXTO_RETORNO(117, 126, NumeroDocumento),                                                                    \
    {109, 110, L::Inteiro,  "OcorrenciaOriginal", [](C &c, V &l) {                                                   \
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},                          \
    CNAB_DATA_RETORNO(111, 116, DataDDMMYY, DataOcorrencia),                                                          \
    CNAB_DATA_RETORNO(147, 152, DataDDMMYY, Vencimento),                                                              \
    CNAB_VALOR_RETORNO(153, 165, ValorDocumento),                                                                     \
    CNAB_VALOR_RETORNO(215, 227, ValorIOF),                                                                           \
    CNAB_VALOR_RETORNO(228, 240, ValorAbatimento),                                                                    \
    CNAB_VALOR_RETORNO(241, 253, ValorDesconto),                                                                      \
    CNAB_VALOR_RETORNO(254, 266, ValorRecebido),                                                                      \
    {267, 279, L::Valor,    "ValorMoraJuros",  [](C &c, V &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},      \
    CNAB_VALOR_RETORNO(280, 292, ValorOutrosCreditos),                                                                \
    CNAB_VALOR_RETORNO(182, 188, ValorDespesaCobranca),                                                               \
    CNAB_VALOR_RETORNO(189, 201, ValorOutrasDespesas)
// The range 41-46 gives the six digits of the agreement; the other form takes seven, from 150 to
// 156.
constexpr TCampoRetornoBoleto kHeader400Convenio6[] = {HEADER_400(41, 46)};
constexpr TCampoRetornoBoleto kHeader400Convenio7[] = {HEADER_400(150, 156)};
// SeuNumero has 25 positions in both forms, but starts one position later in the seven-digit one.
constexpr TCampoRetornoBoleto kDetalhe400Convenio6[] = {DETALHE_400(38, 62)};
constexpr TCampoRetornoBoleto kDetalhe400Convenio7[] = {DETALHE_400(39, 63)};
#undef HEADER_400
#undef DETALHE_400
// The flag of LerDetalhe400 must agree with the table beside it, or a title would mix positions of
// the two forms.
constexpr TRegistroRetornoBoleto kRegistros400Convenio6[] = {
    {u'1', TTituloRetornoCnab::Novo, kDetalhe400Convenio6, LerDetalhe400<false>},
};
// Details of type 7 and of type 1 are both accepted and read in the same way.
constexpr TRegistroRetornoBoleto kRegistros400Convenio7[] = {
    {u'7', TTituloRetornoCnab::Novo, kDetalhe400Convenio7, LerDetalhe400<true>},
    {u'1', TTituloRetornoCnab::Novo, kDetalhe400Convenio7, LerDetalhe400<true>},
};
// clang-format on

// While a return is read its titles take numbers of the file's width; afterwards 10.
struct TTamanhoDoRetorno {
    TTamanhoDoRetorno(TDOZuBanco &ABanco, int ATamanho) : Banco(ABanco) { Banco.SetTamanhoMaximoNossoNum(ATamanho); }
    // Being a destructor, it also runs when reading stops with an exception, such as the one for a
    // wrong document, so the file's width doesn't stay on the bank object.
    ~TTamanhoDoRetorno() { Banco.SetTamanhoMaximoNossoNum(10); }
    // Held by reference, so the bank must outlive this object; both uses are local variables of a
    // reading method.
    TDOZuBanco &Banco;
};

void LerHeaderRetorno240(TContextoRetornoBoleto &c, const QString &)
{
    ConferenciaRetorno::ConferirTamanhoLinhas(*c.Linhas, 240);
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    // Either the file's document must match the beneficiary, letters and digits only, or the
    // beneficiary is filled from the file. The kind of document is set in both cases.
    if (!c.Boleto.LeCedenteRetorno()) {
        if (c.Documento != LetrasEDigitos(lCedente.CNPJCPF()))
            throw Exception(QStringLiteral("CNPJ\\CPF do arquivo inválido"));
    } else {
        lCedente.SetNome(c.NomeCedente);
        lCedente.SetCNPJCPF(c.Documento);
        lCedente.SetConvenio(c.Convenio);
        lCedente.SetAgencia(c.Agencia);
        lCedente.SetAgenciaDigito(c.AgenciaDigito);
        lCedente.SetConta(c.Conta);
        lCedente.SetContaDigito(c.ContaDigito);
    }
    lCedente.SetTipoInscricao(c.TipoInscricao == 1 ? pFisica : pJuridica);
    // Raises the limit to the twenty positions of the file's number. It has to happen in the
    // header, before the first segment T computes and stores a number.
    c.Banco.DOZuBanco()->SetTamanhoMaximoNossoNum(20);
}

// The check of the beneficiary is shared code that works from the context, so both agreement forms
// can use this same method.
void LerHeaderRetorno400(TContextoRetornoBoleto &c, const QString &) { ComumCnab400::ConferirCedenteRetorno400(c); }

constexpr TRetornoCnabBoleto kRetorno240{"Banco da Amazônia retorno CNAB 240", 240, 1, TSeletorDetalheCnab::Segmento,
                                         kHeader240, kRegistros240, {}, LerHeaderRetorno240};
// The two CNAB 400 layouts share the header method and differ in their header and record tables.
constexpr TRetornoCnabBoleto kRetorno400Convenio6{"Banco da Amazônia retorno CNAB 400, convênio até 6", 400, 77,
                                                  TSeletorDetalheCnab::Tipo, kHeader400Convenio6, kRegistros400Convenio6,
                                                  {}, LerHeaderRetorno400};
constexpr TRetornoCnabBoleto kRetorno400Convenio7{"Banco da Amazônia retorno CNAB 400, convênio de 7", 400, 77,
                                                  TSeletorDetalheCnab::Tipo, kHeader400Convenio7, kRegistros400Convenio7,
                                                  {}, LerHeaderRetorno400};

}  // namespace

void TDOZuBancoAmazonia::LerRetorno240(TStringList &ARetorno)
{
    ExigirLayoutCnab(QStringLiteral("Retorno CNAB 240"));
    // Starts with the bank's current width, which the header method then raises to 20. Its main
    // work is at the end of the scope, where the limit returns to 10, so it must be declared
    // before the reading.
    TTamanhoDoRetorno lTamanho(*fpAOwner, fpTamanhoMaximoNossoNum);
    LerRetornoCnab(RetornoCnab240(), ARetorno);
}

void TDOZuBancoAmazonia::LerRetorno400(TStringList &ARetorno)
{
    ExigirLayoutCnab(QStringLiteral("Retorno CNAB 400"));
    // The six-digit form reads its number from eleven positions, 63 to 73, so the limit has to be
    // 11 there. The test is the one RetornoCnab400 uses, which keeps width and layout in step.
    TTamanhoDoRetorno lTamanho(*fpAOwner, Convenio7() ? 20 : 11);
    LerRetornoCnab(RetornoCnab400(), ARetorno);
}

const TRetornoCnabBoleto &TDOZuBancoAmazonia::RetornoCnab240() const { return kRetorno240; }

const TRetornoCnabBoleto &TDOZuBancoAmazonia::RetornoCnab400() const
{
    // The choice follows the beneficiary set up before the read, not the content of the file.
    return Convenio7() ? kRetorno400Convenio7 : kRetorno400Convenio6;
}

QList<const TRetornoCnabBoleto *> TDOZuBancoAmazonia::RetornosDoBanco() const
{
    // Lists both CNAB 400 forms whatever the current agreement is, unlike RetornoCnab400, which
    // gives just the one in use. A new layout has to be added here too.
    return {&kRetorno240, &kRetorno400Convenio6, &kRetorno400Convenio7};
}
