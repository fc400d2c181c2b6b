/*
 * Defines the default CNAB 400 and CNAB 240 formats of the boleto component, for the remittance
 * files it writes and the return files it reads. For writing, small source functions take values
 * from the context and tables place them at fixed positions. For reading, field maps store slices
 * of a line in the component, the title or the context, and the Ler functions then obtain through
 * the bank's hooks what a fixed position cannot give. Those functions use context values stored by
 * the maps, so the maps must run first. The accessors at the end hand out shared constant objects.
 */
#include "boleto/LayoutPadraoBoleto.h"

#include "SysUtils.h"
#include "TDOZuValidador.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuBancoClass.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;

namespace {

using UtilBancos::LetrasEDigitos;
using UtilBancos::SoDigitos;

// A text read as a whole number, 0 when it is none.
qint64 Inteiro(const QString &ATexto) { return LerInteiroCnab(ATexto, 0); }

// Line AIndice of the title's message, accents removed; blanks when it has fewer lines.
QString LinhaMensagem(const TContextoBoleto &c, int AIndice)
{
    // AIndice counts from 0, so 1 is the second line of the message. Asking past the end is
    // normal: a title with two lines leaves the later message fields blank.
    const TStringList &lMensagem = c.T().Mensagem();
    return AIndice < lMensagem.Count() ? RemoverAcentosCnab(lMensagem.Strings(AIndice)) : QString();
}

// --- sources of the file headers and trailers

constexpr TFonteBoleto kNumeroBanco{"Banco.Numero", [](const TContextoBoleto &c) -> TValorCnab {
    return c.Banco.Numero();
}};
constexpr TFonteBoleto kNomeBanco{"Banco.Nome", [](const TContextoBoleto &c) -> TValorCnab { return c.Banco.Nome(); }};
constexpr TFonteBoleto kCodigoCedente{"Cedente.CodigoCedente", [](const TContextoBoleto &c) -> TValorCnab {
    return c.Cedente().CodigoCedente();
}};
constexpr TFonteBoleto kNomeCedente{"Cedente.Nome", [](const TContextoBoleto &c) -> TValorCnab {
    return c.Cedente().Nome();
}};
constexpr TFonteBoleto kDataArquivo{"DataArquivo", [](const TContextoBoleto &c) -> TValorCnab {
    const TDateTime lData = c.Boleto.DataArquivo();
    // A date of 0 stands for unset and is replaced by the context's moment. This source feeds the
    // 400 header; the 240 headers take Agora directly and ignore DataArquivo.
    return TValorCnab::Data(lData == 0 ? c.Agora : lData);
}};
constexpr TFonteBoleto kAgora{"Agora", [](const TContextoBoleto &c) -> TValorCnab {
    // One moment held by the context serves the date and the time fields alike, so a header cannot
    // carry a date from before midnight with a time from after it.
    return TValorCnab::Data(c.Agora);
}};
constexpr TFonteBoleto kCodParametroMovimento{"Banco.CodParametroMovimento", [](const TContextoBoleto &c) -> TValorCnab {
    return c.Banco.CodParametroMovimento();
}};
constexpr TFonteBoleto kNumeroRemessa{"NumeroRemessa", [](const TContextoBoleto &c) -> TValorCnab {
    return c.NumeroRemessa;
}};
constexpr TFonteBoleto kSequencia{"Sequencial", [](const TContextoBoleto &c) -> TValorCnab { return c.Sequencia; }};

// --- the message record of type 2

constexpr TFonteBoleto kMensagem2{"Mensagem[2]", [](const TContextoBoleto &c) -> TValorCnab {
    return LinhaMensagem(c, 1);
}};
constexpr TFonteBoleto kMensagem3{"Mensagem[3]", [](const TContextoBoleto &c) -> TValorCnab {
    return LinhaMensagem(c, 2);
}};
constexpr TFonteBoleto kMensagem4{"Mensagem[4]", [](const TContextoBoleto &c) -> TValorCnab {
    return LinhaMensagem(c, 3);
}};
constexpr TFonteBoleto kMensagem5{"Mensagem[5]", [](const TContextoBoleto &c) -> TValorCnab {
    return LinhaMensagem(c, 4);
}};
constexpr TFonteBoleto kCarteiraNumero{"Titulo.Carteira", [](const TContextoBoleto &c) -> TValorCnab {
    return Inteiro(c.T().Carteira().trimmed());
}};
constexpr TFonteBoleto kAgenciaNumero{"Cedente.Agencia", [](const TContextoBoleto &c) -> TValorCnab {
    return Inteiro(SoDigitos(c.Cedente().Agencia()));
}};
constexpr TFonteBoleto kContaNumero{"Cedente.Conta", [](const TContextoBoleto &c) -> TValorCnab {
    return Inteiro(SoDigitos(c.Cedente().Conta()));
}};
constexpr TFonteBoleto kContaDigito{"Cedente.ContaDigito", [](const TContextoBoleto &c) -> TValorCnab {
    return c.Cedente().ContaDigito();
}};
constexpr TFonteBoleto kNossoNumero{"NossoNumero", [](const TContextoBoleto &c) -> TValorCnab {
    QString lNossoNumero, lDigito;
    // The hook gives number and digit together and each source keeps one half. kDigitoNossoNumero
    // calls it again for the same title, so a bank class must return the same pair on both calls,
    // or the two adjacent fields would disagree.
    c.Banco.DefineNossoNumeroEDigito(c.T(), lNossoNumero, lDigito);
    return lNossoNumero;
}};
constexpr TFonteBoleto kDigitoNossoNumero{"NossoNumero.Digito", [](const TContextoBoleto &c) -> TValorCnab {
    QString lNossoNumero, lDigito;
    c.Banco.DefineNossoNumeroEDigito(c.T(), lNossoNumero, lDigito);
    return lDigito;
}};

// --- CNAB 240 headers and trailers

constexpr TFonteBoleto kTipoInscricao{"DefineTipoInscricao", [](const TContextoBoleto &c) -> TValorCnab {
    return c.Banco.DefineTipoInscricao();
}};
constexpr TFonteBoleto kDocumentoCedente{"Cedente.CNPJCPF", [](const TContextoBoleto &c) -> TValorCnab {
    return LetrasEDigitos(c.Cedente().CNPJCPF());
}};
constexpr TFonteBoleto kDocumentoCedenteValido{"Cedente.CNPJCPF válido", [](const TContextoBoleto &c) -> TValorCnab {
    // The batch header converts the document with another function than the file header, and into
    // fifteen positions instead of fourteen. A change made in kDocumentoCedente does not reach
    // this field.
    return NumerosCNPJouCPFValido(c.Cedente().CNPJCPF());
}};
constexpr TFonteBoleto kConvenio{"DefineCodigoConvenio", [](const TContextoBoleto &c) -> TValorCnab {
    // The 20 is the width of the field in both headers, 33 to 52 in the file header and 34 to 53
    // in the batch header; the three must change together.
    return c.Banco.DefineCodigoConvenio(20);
}};
constexpr TFonteBoleto kAgenciaDigitos{"Cedente.Agencia", [](const TContextoBoleto &c) -> TValorCnab {
    return SoDigitos(c.Cedente().Agencia());
}};
constexpr TFonteBoleto kAgenciaGuardada{"Cedente.Agencia", [](const TContextoBoleto &c) -> TValorCnab {
    return c.Cedente().Agencia();
}};
constexpr TFonteBoleto kDigitoAgencia{"DefineDigitoAgencia", [](const TContextoBoleto &c) -> TValorCnab {
    return c.Banco.DefineDigitoAgencia();
}};
constexpr TFonteBoleto kBlocoConta{"conta (ou código do cedente)", [](const TContextoBoleto &c) -> TValorCnab {
    // Fourteen positions already prepared in the context: the account, or the assignor's code in
    // its place. LerHeader240 makes the same choice when it reads positions 59 to 72 back.
    return c.BlocoConta;
}};
constexpr TFonteBoleto kVersaoArquivo{"Banco.LayoutVersaoArquivo", [](const TContextoBoleto &c) -> TValorCnab {
    return c.Banco.LayoutVersaoArquivo();
}};
constexpr TFonteBoleto kVersaoLote{"Banco.LayoutVersaoLote", [](const TContextoBoleto &c) -> TValorCnab {
    return c.Banco.LayoutVersaoLote();
}};
constexpr TFonteBoleto kDensidade{"Banco.DensidadeGravacao", [](const TContextoBoleto &c) -> TValorCnab {
    return c.Banco.DensidadeGravacao();
}};
constexpr TFonteBoleto kReservadosHeader{"DefineCamposReservadosHeader240", [](const TContextoBoleto &c) -> TValorCnab {
    return c.Banco.DefineCamposReservadosHeader240();
}};
constexpr TFonteBoleto kRegistrosLote{"QtdRegsLote + 2", [](const TContextoBoleto &c) -> TValorCnab {
    // The 2 are the batch's own header and trailer, which QtdRegsLote leaves out. With 6 detail
    // records the batch trailer says 8.
    return c.Banco.QtdRegsLote() + 2;
}};
constexpr TFonteBoleto kRegistrosArquivo{"QtdRegsLote + 4", [](const TContextoBoleto &c) -> TValorCnab {
    // Adds the headers and trailers of both batch and file: 6 detail records give 10. This holds
    // for a file of a single batch, which is also what the fixed "000001" in the file trailer
    // states.
    return c.Banco.QtdRegsLote() + 4;
}};
constexpr TFonteBoleto kTitulosLote{"QtdRegsCobranca", [](const TContextoBoleto &c) -> TValorCnab {
    return c.Banco.QtdRegsCobranca();
}};
constexpr TFonteBoleto kValorLote{"VlrRegsCobranca", [](const TContextoBoleto &c) -> TValorCnab {
    return TValorCnab::Real(c.Banco.VlrRegsCobranca());
}};

// The message record is meant for titles with two lines or more, because it has no field for the
// first line; with one line it would go out empty of text.
bool MensagemComMaisDeUmaLinha(const TContextoBoleto &c) { return c.T().Mensagem().Count() > 1; }

// clang-format off
constexpr TCampoBoleto kHeader400[] = {
    {  1,  11, Fixo,        "01REMESSA01"},
    { 12,  26, Alfa,        "COBRANCA"},
    { 27,  46, Num,         kCodigoCedente},
    { 47,  76, Alfa,        kNomeCedente},
    { 77,  79, Num,         kNumeroBanco},
    { 80,  94, Alfa,        kNomeBanco},
    { 95, 100, Data("ddmmyy"), kDataArquivo},
    {101, 107, Brancos},
    {108, 110, AlfaDireita, kCodParametroMovimento},
    {111, 117, Num,         kNumeroRemessa},
    {118, 394, Brancos},
    {395, 400, Fixo,        "000001"},
};
constexpr TCampoBoleto kMensagem400[] = {
    {  1,   1, Fixo,    "2"},
    {  2,  81, Alfa,    kMensagem2},
    { 82, 161, Alfa,    kMensagem3},
    {162, 241, Alfa,    kMensagem4},
    {242, 321, Alfa,    kMensagem5},
    {322, 327, Zeros},
    {328, 340, Zeros},
    {341, 346, Zeros},
    {347, 359, Zeros},
    {360, 366, Brancos},
    {367, 369, Num,     kCarteiraNumero},
    {370, 374, Num,     kAgenciaNumero},
    {375, 381, Num,     kContaNumero},
    {382, 382, Alfa,    kContaDigito, ComoGuardado},
    {383, 393, Num,     kNossoNumero},
    {394, 394, Alfa,    kDigitoNossoNumero, ComoGuardado},
    {395, 400, Num,     kSequencia},
};
constexpr TCampoBoleto kTrailer400[] = {
    {  1,   1, Fixo,    "9"},
    {  2, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// The header needs no sequence number because its last field is the fixed "000001". The message
// record depends on MensagemComMaisDeUmaLinha, while header and trailer have no condition.
constexpr TRegistroBoleto kRegistros400[] = {
    {TTipoRegistroCnab::HeaderArquivo, 400, kHeader400, nullptr, TSequenciaCnab::Nenhuma, true},
    {TTipoRegistroCnab::Detalhe2, 400, kMensagem400, MensagemComMaisDeUmaLinha, TSequenciaCnab::Informada},
    {TTipoRegistroCnab::TrailerArquivo, 400, kTrailer400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};

// The date at 144 and the time at 152 share kAgora and differ in the mask alone. Batch number 0000
// and record type 0 set this record apart from the batch header (0001, type 1) and the trailers
// (types 5 and 9).
constexpr TCampoBoleto kHeaderArquivo240[] = {
    {  1,   3, Num,     kNumeroBanco},
    {  4,   7, Fixo,    "0000"},
    {  8,   8, Fixo,    "0"},
    {  9,  17, Brancos},
    { 18,  18, Alfa,    kTipoInscricao, ComoGuardado},
    { 19,  32, Num,     kDocumentoCedente},
    { 33,  52, Num,     kConvenio},
    { 53,  57, Num,     kAgenciaDigitos},
    { 58,  58, Alfa,    kDigitoAgencia, ComoGuardado},
    { 59,  72, Alfa,    kBlocoConta, ComoGuardado},
    { 73, 102, Alfa,    kNomeCedente},
    {103, 132, Alfa,    kNomeBanco},
    {133, 142, Brancos},
    {143, 143, Fixo,    "1"},
    {144, 151, Data("ddmmyyyy"), kAgora},
    {152, 157, Data("hhnnss"), kAgora},
    {158, 163, Num,     kNumeroRemessa},
    {164, 166, Num,     kVersaoArquivo},
    {167, 171, Num,     kDensidade},
    {172, 240, Alfa,    kReservadosHeader, ComoGuardado},
};
// The document takes 15 positions here against 14 in the file header, so the fields from the
// convenio to the name sit one position further right: the account block is at 60 to 73 instead of
// 59 to 72. Do not copy positions from one header to the other.
constexpr TCampoBoleto kHeaderLote240[] = {
    {  1,   3, Num,     kNumeroBanco},
    {  4,   7, Fixo,    "0001"},
    {  8,   8, Fixo,    "1"},
    {  9,   9, Fixo,    "R"},
    { 10,  11, Fixo,    "01"},
    { 12,  13, Brancos},
    { 14,  16, Num,     kVersaoLote},
    { 17,  17, Brancos},
    { 18,  18, Alfa,    kTipoInscricao, ComoGuardado},
    { 19,  33, Num,     kDocumentoCedenteValido},
    { 34,  53, Num,     kConvenio},
    { 54,  58, Num,     kAgenciaGuardada},
    { 59,  59, Alfa,    kDigitoAgencia, ComoGuardado},
    { 60,  73, Alfa,    kBlocoConta, ComoGuardado},
    { 74, 103, Alfa,    kNomeCedente},
    {104, 143, Brancos},
    {144, 183, Brancos},
    {184, 191, Num,     kNumeroRemessa},
    {192, 199, Data("ddmmyyyy"), kAgora},
    {200, 207, Zeros},
    {208, 240, Brancos},
};
// Only the first pair of count (6 positions) and amount (17 positions) is filled. The three pairs
// of the same widths that follow, from 47 to 115, go out as zeros.
constexpr TCampoBoleto kTrailerLote240[] = {
    {  1,   3, Num,     kNumeroBanco},
    {  4,   7, Fixo,    "0001"},
    {  8,   8, Fixo,    "5"},
    {  9,  17, Brancos},
    { 18,  23, Num,     kRegistrosLote},
    { 24,  29, Num,     kTitulosLote},
    { 30,  46, Valor(2), kValorLote},
    { 47,  52, Zeros},
    { 53,  69, Zeros},
    { 70,  75, Zeros},
    { 76,  92, Zeros},
    { 93,  98, Zeros},
    { 99, 115, Zeros},
    {116, 240, Brancos},
};
constexpr TCampoBoleto kTrailerArquivo240[] = {
    {  1,   3, Num,     kNumeroBanco},
    {  4,   7, Fixo,    "9999"},
    {  8,   8, Fixo,    "9"},
    {  9,  17, Brancos},
    { 18,  23, Fixo,    "000001"},
    { 24,  29, Num,     kRegistrosArquivo},
    { 30,  35, Fixo,    "000000"},
    { 36, 240, Brancos},
};
constexpr TRegistroBoleto kRegistros240[] = {
    {TTipoRegistroCnab::HeaderArquivo, 240, kHeaderArquivo240},
    {TTipoRegistroCnab::HeaderLote, 240, kHeaderLote240},
    {TTipoRegistroCnab::TrailerLote, 240, kTrailerLote240},
    {TTipoRegistroCnab::TrailerArquivo, 240, kTrailerArquivo240},
};
// clang-format on

// --- return field maps

bool NumeroPositivo(const TLidoCnab &l) { return LerInteiroCnab(l.Texto, 0) > 0; }

// clang-format off
constexpr TCampoRetornoBoleto kHeaderRetorno400[] = {
    { 27,  46, TLeituraCnab::Aparado, "CodigoCedente", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        // Kept in the context, not yet in the assignor: LerHeader400 either compares this code
        // with the registered one or stores it, depending on LeCedenteRetorno.
        c.CodigoCedente = l.Texto.toString(); }},
    { 47,  76, TLeituraCnab::Aparado, "NomeCedente", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        c.NomeCedente = l.Texto.toString(); }},
    {109, 113, TLeituraCnab::Inteiro, "NumeroArquivo", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
    { 95, 100, TLeituraCnab::DataDDMMYY, "DataArquivo", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        // The raw text is tested, so "000000" or blanks leave the component's date as it was
        // instead of overwriting it.
        if (NumeroPositivo(l)) c.Boleto.SetDataArquivo(l.Data); }},
    {380, 385, TLeituraCnab::DataDDMMYY, "DataCreditoLanc", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        if (NumeroPositivo(l)) c.Boleto.SetDataCreditoLanc(l.Data); }},
};
constexpr TCampoRetornoBoleto kDetalheRetorno400[] = {
    { 38,  62, TLeituraCnab::ComoLido, "SeuNumero", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        c.Titulo->SetSeuNumero(l.Texto.toString()); }},
    {117, 126, TLeituraCnab::ComoLido, "NumeroDocumento", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        c.Titulo->SetNumeroDocumento(l.Texto.toString()); }},
    {109, 110, TLeituraCnab::Inteiro, "OcorrenciaOriginal", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        // The code is kept in the context as well, since LerDetalhe400 needs it to read the
        // reasons of a rejection. Its meaning belongs to the bank class, whose hook turns it into
        // a type.
        c.CodigoOcorrencia = int(l.Inteiro);
        c.Titulo->OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(c.CodigoOcorrencia)); }},
    {111, 116, TLeituraCnab::DataDDMMYY, "DataOcorrencia", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        if (NumeroPositivo(l)) c.Titulo->SetDataOcorrencia(l.Data); }},
    {147, 152, TLeituraCnab::DataDDMMYY, "Vencimento", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        if (NumeroPositivo(l)) c.Titulo->SetVencimento(l.Data); }},
    {153, 165, TLeituraCnab::Valor, "ValorDocumento", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        c.Titulo->SetValorDocumento(l.Valor); }},
    {215, 227, TLeituraCnab::Valor, "ValorIOF", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        c.Titulo->SetValorIOF(l.Valor); }},
    {228, 240, TLeituraCnab::Valor, "ValorAbatimento", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        c.Titulo->SetValorAbatimento(l.Valor); }},
    {241, 253, TLeituraCnab::Valor, "ValorDesconto", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        c.Titulo->SetValorDesconto(l.Valor); }},
    {267, 279, TLeituraCnab::Valor, "ValorMoraJuros", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        c.Titulo->SetValorMoraJuros(l.Valor.ToDouble()); }},
    {280, 292, TLeituraCnab::Valor, "ValorOutrosCreditos", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        c.Titulo->SetValorOutrosCreditos(l.Valor); }},
    {254, 266, TLeituraCnab::Valor, "ValorRecebido", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        c.Titulo->SetValorRecebido(l.Valor);
        c.Titulo->SetValorPago(l.Valor); }},
    {176, 188, TLeituraCnab::Valor, "ValorDespesaCobranca", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        c.Titulo->SetValorDespesaCobranca(l.Valor); }},
    {189, 201, TLeituraCnab::Valor, "ValorOutrasDespesas", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        c.Titulo->SetValorOutrasDespesas(l.Valor); }},
    {166, 168, TLeituraCnab::Inteiro, "Liquidacao.Banco", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        c.Titulo->Liquidacao().SetBanco(int(l.Inteiro)); }, -1},
    {169, 172, TLeituraCnab::ComoLido, "Liquidacao.Agencia", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        c.Titulo->Liquidacao().SetAgencia(l.Texto.toString()); }},
    {296, 301, TLeituraCnab::DataDDMMYY, "DataCredito", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        if (NumeroPositivo(l)) c.Titulo->SetDataCredito(l.Data); }},
};

constexpr TCampoRetornoBoleto kHeaderRetorno240[] = {
    {144, 151, TLeituraCnab::DataDDMMYYYY, "DataArquivo", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        c.Boleto.SetDataArquivo(l.Data); }},
    {158, 163, TLeituraCnab::Inteiro, "NumeroArquivo", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
    { 73, 102, TLeituraCnab::Aparado, "NomeCedente", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        c.NomeCedente = l.Texto.toString(); }},
    { 33,  52, TLeituraCnab::Aparado, "Convenio", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        // Held in the context until LerHeader240 has passed the document to the bank's check; it
        // reaches the assignor only when LeCedenteRetorno is on.
        c.Convenio = l.Texto.toString(); }},
};
constexpr TCampoRetornoBoleto kSegmentoTRetorno240[] = {
    { 74,  81, TLeituraCnab::DataDDMMYYYY, "Vencimento", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        if (l.Data > 0) c.Titulo->SetVencimento(l.Data); }},
    { 82,  96, TLeituraCnab::Valor, "ValorDocumento", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        c.Titulo->SetValorDocumento(l.Valor); }},
    {199, 213, TLeituraCnab::Valor, "ValorDespesaCobranca", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        c.Titulo->SetValorDespesaCobranca(l.Valor); }},
    { 16,  17, TLeituraCnab::Inteiro, "OcorrenciaOriginal", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        c.CodigoOcorrencia = int(l.Inteiro);
        c.Titulo->OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(c.CodigoOcorrencia)); }},
};
constexpr TCampoRetornoBoleto kSegmentoURetorno240[] = {
    { 63,  77, TLeituraCnab::Valor, "ValorIOF", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        c.Titulo->SetValorIOF(l.Valor); }},
    { 48,  62, TLeituraCnab::Valor, "ValorAbatimento", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        c.Titulo->SetValorAbatimento(l.Valor); }},
    { 33,  47, TLeituraCnab::Valor, "ValorDesconto", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        c.Titulo->SetValorDesconto(l.Valor); }},
    { 18,  32, TLeituraCnab::Valor, "ValorMoraJuros", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        c.Titulo->SetValorMoraJuros(l.Valor.ToDouble()); }},
    {123, 137, TLeituraCnab::Valor, "ValorOutrosCreditos", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        c.Titulo->SetValorOutrosCreditos(l.Valor); }},
    {108, 122, TLeituraCnab::Valor, "ValorOutrasDespesas", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        c.Titulo->SetValorOutrasDespesas(l.Valor); }},
    { 78,  92, TLeituraCnab::Valor, "ValorRecebido", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        c.Titulo->SetValorRecebido(l.Valor); }},
    {146, 153, TLeituraCnab::DataDDMMYYYY, "DataCredito", [](TContextoRetornoBoleto &c, const TLidoCnab &l) {
        if (l.Data > 0) c.Titulo->SetDataCredito(l.Data); }},
};
// clang-format on

// --- what the default readers compute beyond their fields, through the bank's hooks

// The assignor of a CNAB 400 file is in its first detail, where the bank's hooks place it.
void LerHeader400(TContextoRetornoBoleto &c, const QString &)
{
    TDOZuBancoClass &b = c.Banco;
    TDOZuBoleto &lBoleto = c.Boleto;
    TDOZuCedente &lCedente = lBoleto.Cedente();
    const QString lPrimeiro = c.Linhas->Strings(1);
    const int lPosicaoConta = b.DefinePosicaoContaRetorno();
    const int lTamanhoConta = b.DefineTamanhoContaRetorno();
    // The hooks give positions counted from 1 and mid counts from 0, hence the - 1.
    const QString lAgencia = lPrimeiro.mid(b.DefinePosicaoAgenciaRetorno() - 1, b.DOZuBanco()->TamanhoAgencia()).trimmed();
    const QString lConta = lPrimeiro.mid(lPosicaoConta - 1, lTamanhoConta).trimmed();
    // The digit follows directly after the account: with position 30 and length 7 the account
    // takes positions 30 to 36 and the digit is position 37.
    const QString lDigitoConta = lPrimeiro.mid(lPosicaoConta - 1 + lTamanhoConta, 1);
    const int lTipoInscricao = int(LerInteiroCnab(TrechoCnab(lPrimeiro, 2, 3), 0));
    // Both slices end at position 17. Type 11 takes the last 11 of the 14 document positions (7 to
    // 17), leaving out the three ahead of a CPF; other types take all 14, from 4 to 17.
    const QString lDocumento = lTipoInscricao == 11 ? lPrimeiro.mid(6, 11) : lPrimeiro.mid(3, 14);

    // Runs before the assignor is touched. The document goes in empty, so this call covers the
    // agency and the account.
    b.ValidarDadosRetorno(lAgencia, lConta, QString(), false);
    // When the assignor is not read from the file, the file must belong to the registered one. The
    // registered code is padded with zeros to the 20 positions of the field: "12345" becomes
    // fifteen zeros and 12345. The comparison is between texts, so a header holding the code
    // without those zeros is refused.
    if (!lBoleto.LeCedenteRetorno() && c.CodigoCedente != lCedente.CodigoCedente().rightJustified(20, u'0'))
        throw EDOZuBoleto(QStringLiteral("Código da Empresa do arquivo inválido"));
    if (lBoleto.LeCedenteRetorno()) {
        lCedente.SetTipoInscricao(lTipoInscricao == 11 ? pFisica : pJuridica);
        try {
            lCedente.SetCNPJCPF(lDocumento);
        } catch (const EDOZuBoleto &) {
            // A document the file gets wrong does not stop the reading of its titles.
        }
        lCedente.SetCodigoCedente(c.CodigoCedente);
        lCedente.SetNome(c.NomeCedente);
        lCedente.SetAgencia(lAgencia);
        lCedente.SetAgenciaDigito(QStringLiteral("0"));
        lCedente.SetConta(lConta);
        lCedente.SetContaDigito(lDigitoConta);
    }
}

void LerDetalhe400(TContextoRetornoBoleto &c, const QString &ALinha)
{
    // Needs the occurrence code that the field map stored from positions 109 to 110, so it cannot
    // run before the map. c.Titulo is the title just opened for this line.
    c.Banco.LerMotivosRejeicao400(ALinha, c.CodigoOcorrencia, *c.Titulo);
    c.Titulo->SetNossoNumero(c.Banco.DefineNossoNumeroRetorno(ALinha));
    // The bank class gives the place, counted from 1, but the width is fixed at three characters;
    // the segment T reader asks the bank for the width too.
    c.Titulo->SetCarteira(ALinha.mid(c.Banco.DefinePosicaoCarteiraRetorno() - 1, 3));
}

void LerHeader240(TContextoRetornoBoleto &c, const QString &AHeader)
{
    TDOZuBancoClass &b = c.Banco;
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    const QString lDocumento = b.DefinerCnpjCPFRetorno240(AHeader);
    // The opposite of the 400 reader: here the document is passed for checking and the agency and
    // account go in empty. It stands before the early return, so it runs even when the assignor
    // will not be read.
    b.ValidarDadosRetorno(QString(), QString(), lDocumento, false);
    if (!c.Boleto.LeCedenteRetorno())
        return;
    // The kind first: a CPF's fourteen zero-filled positions validate as a CPF only then.
    lCedente.SetTipoInscricao(LerInteiroCnab(TrechoCnab(AHeader, 18, 18), 0) == 1 ? pFisica : pJuridica);
    lCedente.SetNome(c.NomeCedente);
    lCedente.SetCNPJCPF(lDocumento);
    lCedente.SetConvenio(c.Convenio);
    lCedente.SetAgencia(AHeader.mid(b.DefinePosicaoAgenciaRetorno() - 1, 5).trimmed());
    lCedente.SetAgenciaDigito(AHeader.mid(b.DefinePosicaoAgenciaDigitoRetorno() - 1, 1).trimmed());
    // Positions 59 to 72 hold either the assignor's code or the account. A bank with a code for
    // the header has it read from the whole block (index 58 is position 59, 14 characters);
    // otherwise account and digit come from the bank's own positions and the assignor's code is
    // left alone.
    if (!b.DefineCodigoCedenteHeader240().trimmed().isEmpty()) {
        lCedente.SetCodigoCedente(AHeader.mid(58, 14).trimmed());
    } else {
        lCedente.SetConta(AHeader.mid(b.DefinePosicaoContaRetorno() - 1, 12).trimmed());
        lCedente.SetContaDigito(AHeader.mid(b.DefinePosicaoContaDigitoRetorno() - 1, 1).trimmed());
    }
}

void LerSegmentoT240(TContextoRetornoBoleto &c, const QString &ALinha)
{
    TDOZuBancoClass &b = c.Banco;
    TDOZuTitulo &t = *c.Titulo;
    t.SetSeuNumero(b.DefineSeuNumeroRetorno240(ALinha));
    t.SetNumeroDocumento(b.DefineNumeroDocumentoRetorno(ALinha));
    t.SetCarteira(ALinha.mid(b.DefinePosicaoCarteiraRetorno() - 1, b.TamanhoCarteira()));
    static constexpr TDOZuCaracTitulo kCaracteristicas[] = {tcSimples, tcVinculada, tcCaucionada, tcDescontada, tcVendor};
    const int lCaracteristica =
        int(LerCampoRetornoCnab(ALinha, c.Linha, "CaracTitulo", 58, 58, TLeituraCnab::InteiroEstrito).Inteiro);
    // Codes count from 1 and the array from 0: code 3 gives tcCaucionada. A code outside 1 to 5
    // leaves the title's characteristic unchanged. The array must keep the order of the codes.
    if (lCaracteristica >= 1 && lCaracteristica <= 5)
        t.SetCaracTitulo(kCaracteristicas[lCaracteristica - 1]);
    t.SetNossoNumero(b.DefineNossoNumeroRetorno(ALinha));
    b.DefineRejeicaoComplementoRetorno(ALinha, t);
}

void LerSegmentoU240(TContextoRetornoBoleto &c, const QString &ALinha)
{
    const QString lOcorrencia = c.Banco.DefineDataOcorrenciaRetorno240(ALinha);
    // The hook returns the date as text with slashes, and all zeros mean that there is none; the
    // title then keeps the date it had.
    if (lOcorrencia != QLatin1StringView("00/00/0000")) {
        const QStringView v(lOcorrencia);
        c.Titulo->SetDataOcorrencia(LerDataCnab(v.mid(0, 2), v.mid(3, 2), v.mid(6), c.Janela));
    }
    c.Banco.DefineCanalLiquidacaoRetorno240(ALinha, *c.Titulo);
}

// clang-format off
constexpr TCodigoTexto<const char *> kEspecies240[] = {
    {"01", "CH"},  {"02", "DM"},  {"03", "DMI"}, {"04", "DS"},  {"05", "DSI"}, {"06", "DR"},  {"07", "LC"},
    {"08", "NCC"}, {"09", "NCE"}, {"10", "NCI"}, {"11", "NCR"}, {"12", "NP"},  {"13", "NPR"}, {"14", "TM"},
    {"15", "TS"},  {"16", "NS"},  {"17", "RC"},  {"18", "FAT"}, {"19", "ND"},  {"20", "AP"},  {"21", "ME"},
    {"22", "PC"},  {"23", "NF"},  {"24", "DD"},  {"25", "CPR"},
};
// The two layouts number the kinds differently: DM is 01 here and 02 in kEspecies240, and 02 here
// is NP. A row cannot be moved between the tables without checking its code.
constexpr TCodigoTexto<const char *> kEspecies400[] = {
    {"01", "DM"}, {"02", "NP"}, {"03", "NS"}, {"04", "CS"}, {"05", "REC"},
    {"10", "LC"}, {"11", "ND"}, {"12", "DS"}, {"32", "BDP"}, {"99", "OU"},
};
// clang-format on

}  // namespace

const TLayoutCnabBoleto &LayoutPadrao400()
{
    // The layout object is built on the first call and then shared; the reference stays valid for
    // the rest of the program.
    static const TLayoutCnabBoleto lLayout("padrão CNAB 400", 400, kRegistros400);
    return lLayout;
}

const TLayoutCnabBoleto &LayoutPadrao240()
{
    static const TLayoutCnabBoleto lLayout("padrão CNAB 240", 240, kRegistros240);
    return lLayout;
}

const TRetornoCnabBoleto &RetornoPadrao400()
{
    // Type 1 opens a title, which the map and LerDetalhe400 fill between them; type 4 opens none
    // and leaves its whole line to the bank's hook, with an empty map.
    static constexpr TRegistroRetornoBoleto kRegistros[] = {
        {u'1', TTituloRetornoCnab::Novo, kDetalheRetorno400, &LerDetalhe400},
        {u'4', TTituloRetornoCnab::UltimoOuNenhum, {}, [](TContextoRetornoBoleto &c, const QString &ALinha) {
             // The pointer is passed as it is, not dereferenced as in the other readers, because
             // this record accepts having no title before it.
             c.Banco.LerRetorno400Transacao4(c.Titulo, ALinha);
         }},
    };
    static constexpr TRetornoCnabBoleto lRetorno{"retorno padrão CNAB 400", 400, 77, TSeletorDetalheCnab::Tipo,
                                                 kHeaderRetorno400, kRegistros, {}, &LerHeader400};
    return lRetorno;
}

const TRetornoCnabBoleto &RetornoPadrao240()
{
    // T opens the title and U goes to the last one opened, so a title's two segments must come in
    // that order; a U after two T lines would fill the second title.
    static constexpr TRegistroRetornoBoleto kRegistros[] = {
        {u'T', TTituloRetornoCnab::Novo, kSegmentoTRetorno240, &LerSegmentoT240},
        {u'U', TTituloRetornoCnab::Ultimo, kSegmentoURetorno240, &LerSegmentoU240},
    };
    static constexpr TRetornoCnabBoleto lRetorno{"retorno padrão CNAB 240", 240, 1, TSeletorDetalheCnab::Segmento,
                                                 kHeaderRetorno240, kRegistros, {}, &LerHeader240};
    return lRetorno;
}

const TEspeciesDocCnab &EspeciesDocPadrao240()
{
    // An unlisted kind is "99", other documents.
    static constexpr TEspeciesDocCnab lTabela{kEspecies240, "99"};
    return lTabela;
}

const TEspeciesDocCnab &EspeciesDocPadrao400()
{
    // An unlisted kind goes as the title holds it.
    static constexpr TEspeciesDocCnab lTabela{kEspecies400, nullptr};
    return lTabela;
}
