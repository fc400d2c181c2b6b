// Banco do Brasil's returns as field tables: CNAB 240 segments T and U, and the CNAB 400
// details of agreements up to six characters (type "1") and of seven (types "1" and "7").
#include "boleto/bancos/DOZuBancoBrasil.h"

#include "Exception.h"
#include "SysUtils.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"

#include <array>

namespace {

using namespace UtilBancos;

// The cast is not checked at run time, so the context must carry a TDOZuBancoBrasil. That holds as
// long as the layouts naming these handlers are used only with this bank, and it gives the static
// handlers access to the members of the instance.
TDOZuBancoBrasil &Brasil(TContextoRetornoBoleto &c) { return static_cast<TDOZuBancoBrasil &>(c.Banco); }
// The title the current record works on, which must be set before a field reader or a detail
// handler runs.
TDOZuTitulo &T(TContextoRetornoBoleto &c) { return *c.Titulo; }

QString SemZerosAEsquerda(QStringView ATexto)
{
    // The last character is never removed, so 000 gives 0 rather than an empty text, and 001234567
    // gives 1234567. An empty text stays empty.
    qsizetype i = 0;
    while (i + 1 < ATexto.size() && ATexto.at(i) == u'0')
        ++i;
    return ATexto.mid(i).toString();
}

// The two reason codes A1 to A9 stand for 101 to 109.
int CodigoMotivo240(const QString &AGrupo)
{
    // Only a group of exactly two characters qualifies: A3 gives 103, while A0 goes to the plain
    // conversion below. The result serves the description lookup; the title's list keeps the group
    // as written.
    if (AGrupo.size() == 2 && AGrupo.at(0) == u'A' && AGrupo.at(1) >= u'1' && AGrupo.at(1) <= u'9')
        return 100 + (AGrupo.at(1).unicode() - u'0');
    return Inteiro(AGrupo);
}

// A date field that a file fills with zeros when it has none: the title keeps its own.
bool TemData(const TLidoCnab &l) { return l.Texto != u"00000000"; }

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using V = const TLidoCnab;

// clang-format off
constexpr TCampoRetornoBoleto kHeader240[] = {
    { 18,  18, L::Inteiro,      "TipoInscricao", [](C &c, V &l) { c.TipoInscricao = int(l.Inteiro); }},
    { 19,  32, L::ComoLido,     "CNPJCPF",       [](C &c, V &l) { c.Documento = l.Texto.toString(); }},
    { 33,  41, L::ComoLido,     "Convenio",      [](C &c, V &l) { c.Convenio = SemZerosAEsquerda(l.Texto).trimmed(); }},
    { 53,  57, L::Aparado,      "Agencia",       [](C &c, V &l) { c.Agencia = l.Texto.toString(); }},
    { 58,  58, L::Aparado,      "AgenciaDigito", [](C &c, V &l) { c.AgenciaDigito = l.Texto.toString(); }},
    { 59,  70, L::Aparado,      "Conta",         [](C &c, V &l) { c.Conta = l.Texto.toString(); }},
    { 71,  71, L::Aparado,      "ContaDigito",   [](C &c, V &l) { c.ContaDigito = l.Texto.toString(); }},
    { 73, 102, L::Aparado,      "NomeCedente",   [](C &c, V &l) { c.NomeCedente = l.Texto.toString(); }},
    {144, 151, L::DataDDMMYYYY, "DataArquivo",   [](C &c, V &l) { c.Boleto.SetDataArquivo(l.Data); }},
    {158, 163, L::Inteiro,      "NumeroArquivo", [](C &c, V &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
};
// NossoNumero is not in this table because its place depends on the agreement and on the Carteira
// read here; LerSegmentoTRetorno240 extracts it. That handler also needs the occurrence type
// stored by the last entry.
constexpr TCampoRetornoBoleto kSegmentoT[] = {
    CNAB_TEXTO_RETORNO(106, 130, SeuNumero),
    CNAB_TEXTO_RETORNO(59, 73, NumeroDocumento),
    CNAB_TEXTO_RETORNO(58, 58, Carteira),
    { 74,  81, L::DataDDMMYYYY, "Vencimento",      [](C &c, V &l) { if (TemData(l)) T(c).SetVencimento(l.Data); }},
    CNAB_VALOR_RETORNO(82, 96, ValorDocumento),
    CNAB_VALOR_RETORNO(199, 213, ValorDespesaCobranca),
    { 16,  17, L::Inteiro,      "OcorrenciaOriginal", [](C &c, V &l) {
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},
};
// A settlement code is taken from the movement code of segment U itself. Both dates leave the
// title's own value alone when the file writes eight zeros.
constexpr TCampoRetornoBoleto kSegmentoU[] = {
    CNAB_TEXTO_RETORNO(16, 17, CodigoLiquidacao),
    CNAB_VALOR_RETORNO(63, 77, ValorIOF),
    CNAB_VALOR_RETORNO(48, 62, ValorAbatimento),
    CNAB_VALOR_RETORNO(33, 47, ValorDesconto),
    { 18,  32, L::Valor,        "ValorMoraJuros",      [](C &c, V &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},
    CNAB_VALOR_RETORNO(123, 137, ValorOutrosCreditos),
    CNAB_VALOR_RETORNO(108, 122, ValorOutrasDespesas),
    CNAB_VALOR_RETORNO(78, 92, ValorPago),
    CNAB_VALOR_RETORNO(93, 107, ValorRecebido),
    {138, 145, L::DataDDMMYYYY, "DataOcorrencia",      [](C &c, V &l) { if (TemData(l)) T(c).SetDataOcorrencia(l.Data); }},
    {146, 153, L::DataDDMMYYYY, "DataCredito",         [](C &c, V &l) { if (TemData(l)) T(c).SetDataCredito(l.Data); }},
};

constexpr TCampoRetornoBoleto kHeader400Comum[] = {
    { 47,  76, L::Aparado,    "NomeCedente",   [](C &c, V &l) { c.NomeCedente = l.Texto.toString(); }},
    { 27,  30, L::Aparado,    "Agencia",       [](C &c, V &l) { c.Agencia = l.Texto.toString(); }},
    { 31,  31, L::ComoLido,   "AgenciaDigito", [](C &c, V &l) { c.AgenciaDigito = l.Texto.toString(); }},
    { 32,  39, L::Aparado,    "Conta",         [](C &c, V &l) { c.Conta = l.Texto.toString(); }},
    { 40,  40, L::ComoLido,   "ContaDigito",   [](C &c, V &l) { c.ContaDigito = l.Texto.toString(); }},
    {101, 107, L::Inteiro,    "NumeroArquivo", [](C &c, V &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
    { 95, 100, L::DataDDMMYY, "DataArquivo",   [](C &c, V &l) { c.Boleto.SetDataArquivo(l.Data); }},
};
// The assignor's code: the six-character agreement's, or the seven-character one's.
constexpr TCampoRetornoBoleto kCodigoCedente6 = {41, 46, L::ComoLido, "CodigoCedente", [](C &c, V &l) {
    c.CodigoCedente = l.Texto.toString(); }};
constexpr TCampoRetornoBoleto kCodigoCedente7 = {150, 156, L::ComoLido, "CodigoCedente", [](C &c, V &l) {
    c.CodigoCedente = l.Texto.toString(); }};

// The detail fields both agreements share; the title's own number is where the agreement puts it.
constexpr TCampoRetornoBoleto kDetalhe400Comum[] = {
    CNAB_TEXTO_RETORNO(117, 126, NumeroDocumento),
    {109, 110, L::Inteiro,    "OcorrenciaOriginal", [](C &c, V &l) {
        // The number is kept in the context beside the type, because LerDetalheRetorno400 chooses
        // settlement and reason codes by number. It is overwritten by each detail, so it is valid
        // only for the line being read.
        c.CodigoOcorrencia = int(l.Inteiro);
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(c.CodigoOcorrencia)); }},
    CNAB_DATA_RETORNO(111, 116, DataDDMMYY, DataOcorrencia),
    CNAB_DATA_RETORNO(147, 152, DataDDMMYY, Vencimento),
    CNAB_VALOR_RETORNO(153, 165, ValorDocumento),
    CNAB_VALOR_RETORNO(215, 227, ValorIOF),
    CNAB_VALOR_RETORNO(228, 240, ValorAbatimento),
    CNAB_VALOR_RETORNO(241, 253, ValorDesconto),
    CNAB_VALOR_RETORNO(254, 266, ValorRecebido),
    {267, 279, L::Valor,      "ValorMoraJuros",  [](C &c, V &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},
    CNAB_VALOR_RETORNO(280, 292, ValorOutrosCreditos),
    CNAB_TEXTO_RETORNO(107, 108, Carteira),
    CNAB_VALOR_RETORNO(182, 188, ValorDespesaCobranca),
    CNAB_VALOR_RETORNO(189, 201, ValorOutrasDespesas),
    {176, 181, L::DataDDMMYY, "DataCredito",     [](C &c, V &l) {
        // Zeros mean no credit date, and the title keeps the one it has.
        if (LerInteiroCnab(l.Texto, 0) != 0) T(c).SetDataCredito(l.Data); }},
};
// The seven-character agreement has the same 25 positions, moved one to the right.
constexpr TCampoRetornoBoleto kSeuNumero6 = {38, 62, L::ComoLido, "SeuNumero", [](C &c, V &l) {
    T(c).SetSeuNumero(l.Texto.toString()); }};
constexpr TCampoRetornoBoleto kSeuNumero7 = {39, 63, L::ComoLido, "SeuNumero", [](C &c, V &l) {
    T(c).SetSeuNumero(l.Texto.toString()); }};
// clang-format on

template <std::size_t N>
constexpr std::array<TCampoRetornoBoleto, N + 1> ComCampo(const TCampoRetornoBoleto (&ACampos)[N],
                                                           const TCampoRetornoBoleto &ACampo)
{
    // Copies a shared table and adds one field at its end, all at compile time, so each agreement
    // gets a complete table without repeating the common fields. The seven header fields become
    // eight, with the new one at index 7.
    std::array<TCampoRetornoBoleto, N + 1> r{};
    for (std::size_t i = 0; i < N; ++i)
        r[i] = ACampos[i];
    // The added field comes after the shared ones, so its reader may use what they stored, but
    // they can't depend on it.
    r[N] = ACampo;
    return r;
}
// These arrays need static storage, because the layouts returned by RetornoCnab400 refer to them
// long after the call.
constexpr auto kHeader400Convenio6 = ComCampo(kHeader400Comum, kCodigoCedente6);
constexpr auto kHeader400Convenio7 = ComCampo(kHeader400Comum, kCodigoCedente7);
constexpr auto kDetalhe400Convenio6 = ComCampo(kDetalhe400Comum, kSeuNumero6);
constexpr auto kDetalhe400Convenio7 = ComCampo(kDetalhe400Comum, kSeuNumero7);

}  // namespace

void TDOZuBancoBrasil::LerHeaderRetorno240(TContextoRetornoBoleto &c, const QString &)
{
    TDOZuBancoBrasil &b = Brasil(c);
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    const bool lPessoaFisica = c.TipoInscricao == 1;
    // A CPF is the last eleven of the fourteen positions.
    const QString lDocumento = LetrasEDigitos(lPessoaFisica ? c.Documento.mid(3) : c.Documento);
    // Branch and account are passed empty, so the document is the only value handed over for
    // checking. This happens in both modes and before the beneficiary is overwritten.
    b.ValidarDadosRetorno(QString(), QString(), lDocumento, false);
    if (c.Boleto.LeCedenteRetorno()) {
        lCedente.SetTipoInscricao(lPessoaFisica ? pFisica : pJuridica);
        lCedente.SetNome(c.NomeCedente);
        lCedente.SetCNPJCPF(lDocumento);
        lCedente.SetConvenio(c.Convenio);
        lCedente.SetAgencia(c.Agencia);
        lCedente.SetAgenciaDigito(c.AgenciaDigito);
        lCedente.SetConta(c.Conta);
        lCedente.SetContaDigito(c.ContaDigito);
    }
    // The agreement is required only after the file had its chance to supply it. In the other mode
    // the one already configured must be there.
    b.ExigirConvenioAPI(lCedente.Convenio());
    b.fpTamanhoMaximoNossoNum = 10;
}

void TDOZuBancoBrasil::LerSegmentoTRetorno240(TContextoRetornoBoleto &c, const QString &ALinha)
{
    TDOZuTitulo &t = T(c);
    // The agreement must already be settled by the header, and Carteira by kSegmentoT, since
    // together they tell where the number lies in the line.
    t.SetNossoNumero(ExtrairNossoNumeroRetorno240(c.Boleto.Cedente().Convenio(), t.Carteira(), ALinha));
    // Five groups of two positions, starting at 214, 216, 218, 220 and 222; the last one ends at
    // 223. Blank groups are skipped, so both lists grow together and can be paired by index.
    for (int lPosicao = 214; lPosicao <= 222; lPosicao += 2) {
        const QStringView lTrechoGrupo = TrechoCnab(ALinha, lPosicao, lPosicao + 1);
        if (lTrechoGrupo.trimmed().isEmpty())
            continue;
        const QString lGrupo = lTrechoGrupo.toString();
        t.MotivoRejeicaoComando().Add(lGrupo);
        t.DescricaoMotivoRejeicaoComando().Add(
            c.Banco.CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal().Tipo(), CodigoMotivo240(lGrupo)));
    }
}

void TDOZuBancoBrasil::LerHeaderRetorno400(TContextoRetornoBoleto &c, const QString &)
{
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    // The 400 header table reads no document, so an empty one is passed with the branch and
    // account. It runs before the beneficiary is changed.
    c.Banco.ValidarDadosRetorno(c.Agencia, c.Conta, QString(), false);
    if (c.Boleto.LeCedenteRetorno()) {
        lCedente.SetNome(c.NomeCedente);
        lCedente.SetAgencia(c.Agencia);
        lCedente.SetAgenciaDigito(c.AgenciaDigito);
        lCedente.SetConta(c.Conta);
        lCedente.SetContaDigito(c.ContaDigito);
        // One text serves as both assignor code and agreement. It comes from 41 to 46 or from 150
        // to 156, according to the header table in use, so its length agrees with the layout
        // already chosen.
        lCedente.SetCodigoCedente(c.CodigoCedente);
        lCedente.SetConvenio(c.CodigoCedente);
    }
    Brasil(c).fpTamanhoMaximoNossoNum = 10;
}

void TDOZuBancoBrasil::LerDetalheRetorno400(TContextoRetornoBoleto &c, const QString &ALinha, bool AConvenio7)
{
    TDOZuTitulo &t = T(c);
    // This is the number the field table stored for this same line; the table must have been read
    // before the handler.
    const int lCodigo = c.CodigoOcorrencia;
    if (Um(lCodigo, {5, 6, 7, 8, 15, 46})) {
        // The seven-character agreement stores the two positions as written, the other one a
        // number without leading zero: occurrence 6 is stored as 06 or as 6. Code that compares
        // settlement codes must allow for both forms.
        t.SetCodigoLiquidacao(AConvenio7 ? Trecho(ALinha, 109, 110) : QString::number(lCodigo));
        t.SetCodigoLiquidacaoDescricao(c.Banco.TipoOcorrenciaToDescricao(t.OcorrenciaOriginal().Tipo()));
    }
    // Occurrences 2 to 10 carry a reason in both layouts. Beyond them, the seven-character
    // agreement accepts only 85 and 86, and the other one everything from 85 up: occurrence 90
    // adds a reason in the second layout but not in the first.
    const bool lComMotivo = (lCodigo >= 2 && lCodigo <= 10) || (AConvenio7 ? Um(lCodigo, {85, 86}) : lCodigo >= 85);
    if (lComMotivo) {
        // The reason sits in different places because the seven-character layout uses position 81
        // for another purpose, the title's character read below.
        const QString lMotivo = AConvenio7 ? Trecho(ALinha, 87, 88) : Trecho(ALinha, 81, 82);
        t.MotivoRejeicaoComando().Add(lMotivo);
        // With seven characters the text already taken is converted. The other layout reads the
        // field again as a strict integer, passing c.Linha and the field's name along with the
        // positions.
        t.DescricaoMotivoRejeicaoComando().Add(
            c.Banco.CodMotivoRejeicaoToDescricao(
                t.OcorrenciaOriginal().Tipo(),
                AConvenio7 ? Inteiro(lMotivo)
                           : int(LerCampoRetornoCnab(ALinha, c.Linha, "MotivoRejeicao", 81, 82, TLeituraCnab::InteiroEstrito)
                                     .Inteiro)));
    }
    // Only type 7 lines of the seven-character agreement tell the title's character. Type 1 lines
    // leave it alone, and in the other layout position 81 belongs to the reason code.
    if (AConvenio7 && ALinha.startsWith(u'7')) {
        switch (Inteiro(TrechoCnab(ALinha, 81, 81))) {
        case 2: t.SetCaracTitulo(tcVinculada); break;
        case 4: t.SetCaracTitulo(tcDescontada); break;
        case 7: t.SetCaracTitulo(tcDiretaEspecial); break;
        case 8: t.SetCaracTitulo(tcVendor); break;
        // Values without a case of their own, zero included, count as a simple title.
        default: t.SetCaracTitulo(tcSimples); break;
        }
    }
    if (AConvenio7)
        t.SetNossoNumero(Trecho(ALinha, 71, 80));
    else
        t.SetNossoNumero(c.Banco.CalcularTamMaximoNossoNumero(t.Carteira(), QString()) == 11 ? Trecho(ALinha, 63, 73)
                                                                                            : Trecho(ALinha, 69, 73));
}

// The layout is built inside the class because its handlers are static members, and it is static
// so that the returned reference outlives the call. T opens a title and U completes it; only T
// needs a handler.
const TRetornoCnabBoleto &TDOZuBancoBrasil::RetornoCnab240() const
{
    static constexpr TRegistroRetornoBoleto kRegistros[] = {
        {u'T', TTituloRetornoCnab::Novo, kSegmentoT, &LerSegmentoTRetorno240},
        {u'U', TTituloRetornoCnab::Ultimo, kSegmentoU},
    };
    static constexpr TRetornoCnabBoleto lRetorno{"Banco do Brasil retorno CNAB 240", 240, 1, TSeletorDetalheCnab::Segmento,
                                                 kHeader240, kRegistros, {}, &LerHeaderRetorno240};
    return lRetorno;
}

// The choice follows the agreement the beneficiary has at the moment of the call, so a changed
// agreement changes the layout returned next.
const TRetornoCnabBoleto &TDOZuBancoBrasil::RetornoCnab400() const { return RetornoCnab400(Convenio7()); }

const TRetornoCnabBoleto &TDOZuBancoBrasil::RetornoCnab400(bool AConvenio7)
{
    // A record's handler takes only the context and the line, so each lambda fixes the agreement
    // flag for its layout. They capture nothing, which lets them serve as constant entries in the
    // tables.
    static constexpr auto lDetalhe6 = [](TContextoRetornoBoleto &c, const QString &l) { LerDetalheRetorno400(c, l, false); };
    static constexpr auto lDetalhe7 = [](TContextoRetornoBoleto &c, const QString &l) { LerDetalheRetorno400(c, l, true); };
    static constexpr TRegistroRetornoBoleto kRegistros6[] = {
        {u'1', TTituloRetornoCnab::Novo, kDetalhe400Convenio6, lDetalhe6},
    };
    // Type 7 details exist only in this layout and share the fields and handler of type 1. The
    // handler tells them apart by the first character of the line.
    static constexpr TRegistroRetornoBoleto kRegistros7[] = {
        {u'1', TTituloRetornoCnab::Novo, kDetalhe400Convenio7, lDetalhe7},
        {u'7', TTituloRetornoCnab::Novo, kDetalhe400Convenio7, lDetalhe7},
    };
    // Both layouts have the same header handler. What differs is the header table, which says
    // where CodigoCedente is, and the records.
    static constexpr TRetornoCnabBoleto lRetorno6{"Banco do Brasil retorno CNAB 400, convênio até 6", 400, 77,
                                                  TSeletorDetalheCnab::Tipo, kHeader400Convenio6, kRegistros6, {},
                                                  &LerHeaderRetorno400};
    static constexpr TRetornoCnabBoleto lRetorno7{"Banco do Brasil retorno CNAB 400, convênio de 7", 400, 77,
                                                  TSeletorDetalheCnab::Tipo, kHeader400Convenio7, kRegistros7, {},
                                                  &LerHeaderRetorno400};
    return AConvenio7 ? lRetorno7 : lRetorno6;
}

QList<const TRetornoCnabBoleto *> TDOZuBancoBrasil::RetornosDoBanco() const
{
    // Both 400 layouts are listed whatever the configured agreement, so this can be used without
    // depending on Convenio7.
    return {&RetornoCnab240(), &RetornoCnab400(false), &RetornoCnab400(true)};
}

// Spaces around the agreement do not count. 123456 gives the shorter layout, 1234567 the
// seven-character one, and an empty agreement also falls into the shorter.
bool TDOZuBancoBrasil::Convenio7() const { return Boleto().Cedente().Convenio().trimmed().size() > 6; }

void TDOZuBancoBrasil::LerRetorno400(TStringList &ARetorno)
{
    // The agreement decides the detail's layout, so a file that gives the assignor gives it first.
    TDOZuCedente &lCedente = Boleto().Cedente();
    if (Boleto().LeCedenteRetorno()) {
        // The header is the first line, so the list must hold at least one when this mode is on.
        const QString lHeader = ARetorno.Strings(0);
        // A number other than zero at 41 to 46 means the six-character agreement. Zeros or blanks
        // there send the reading to 150 to 156, whose seven positions make Convenio7 true when
        // they are filled.
        if (LerInteiroCnab(TrechoCnab(lHeader, 41, 46), 0) != 0)
            lCedente.SetConvenio(Trecho(lHeader, 41, 46).trimmed());
        else
            lCedente.SetConvenio(Trecho(lHeader, 150, 156));
    }
    // The order matters: the agreement is settled and required first, and only then does the
    // inherited reading start, since RetornoCnab400 picks the layout from it. Set any later, the
    // details could be read at the positions of the other agreement.
    ExigirConvenioAPI(lCedente.Convenio());
    TDOZuBancoClass::LerRetorno400(ARetorno);
}
