// Sisprime: Uniprime's CNAB 400 with the bank's number in the detail, the payer's address in
// its own fields, the protest or negativation days at 157-160 and a message record of the
// first four lines; the return is the Bradesco-number banks' one, the agreement checked.
#include "boleto/bancos/DOZuBancoSisprime.h"

#include "Exception.h"
#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ComumCnab400.h"
#include "boleto/bancos/TabelasBancoBradesco.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace UtilBancos;

namespace {

// clang-format off
// The texts the bank's list is known by; its other codes answer "NN - Outros Motivos".
constexpr ComumCnab400::TMotivo kMotivos[] = {
    {toRetornoRegistroConfirmado, 0, "00-Ocorrencia aceita"},
    {toRetornoRegistroRecusado, 9, "Nosso numero duplicado"},
    {toRetornoLiquidado, 0, "00-Titulo pago com dinheiro"},
    {toRetornoLiquidado, 15, "15-Titulo pago com cheque"},
    {toRetornoDebitoTarifas, 2, "02-Tarifa de permanência título cadastrado"},
    {toRetornoOcorrenciasDoSacado, 116, "116-Sacado aceita/reconhece o faturamento"},
    {toRetornoDesagendamentoDebitoAutomatico, 81, "81-Tentativas esgotadas, baixado"},
};
// clang-format on

}  // namespace

// The base constructor runs first, so the values set here replace whatever it put in the same
// fields. The 84 must stay in step with the literal "084" that kNumero63 writes in each detail.
TDOZuBancoSisprime::TDOZuBancoSisprime(TDOZuBanco *AOwner) : TDOZuBancoNumeroBradesco(AOwner)
{
    fpDigito = 1;
    fpNome = QStringLiteral("SISPRIME");
    fpNumero = 84;
    fpTamanhoAgencia = 4;
}

// The title plays no part. Agency 1234 with digit 5 and account 67890 with digit 1 print as
// 1234-5/67890-1; an empty digit still leaves its hyphen.
QString TDOZuBancoSisprime::MontarCampoCodigoCedente(const TDOZuTitulo &)
{
    const TDOZuCedente &c = Boleto().Cedente();
    return c.Agencia() + u'-' + c.AgenciaDigito() + u'/' + c.Conta() + u'-' + c.ContaDigito();
}

// The last argument is the width of the code: two digits below 100 and three from 100 up, so that
// 2 is written 02 while 116 keeps all its digits.
QString TDOZuBancoSisprime::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    return ComumCnab400::TextoMotivo(kMotivos, ATipoOcorrencia, ACodMotivo, ACodMotivo >= 100 ? 3 : 2);
}

// The table is keyed by text of two digits, so the number is turned into that form first: 2 is
// looked up as "02".
TDOZuTipoOcorrencia TDOZuBancoSisprime::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return TabelasBancoBradesco::OcorrenciasRemessa().Membro(c); });
}

QString TDOZuBancoSisprime::MovimentoRemessa(TDOZuTipoOcorrencia ATipo) const
{
    return TabelasBancoBradesco::MovimentosRemessa(false).Codigo(ATipo);
}

QString TDOZuBancoSisprime::EspecieRemessa(const QString &AEspecie) const { return EspecieUniprime(AEspecie); }

// The comparison is of text, not of numbers, and nothing is trimmed: agreement 123 matches only
// seventeen zeros followed by 123. Any difference stops the reading with an exception.
void TDOZuBancoSisprime::ConferirCodigoEmpresaRetorno(const QString &ACodigo) const
{
    if (ACodigo != PadLeft(Boleto().Cedente().Convenio(), 20, u'0'))
        throw Exception(QStringLiteral("Código da Empresa do arquivo inválido"));
}

// The base reader goes first, so the company code of the file is the last value written to
// CodigoCedente and the one that stays.
void TDOZuBancoSisprime::LerCedenteRetorno400(const TContextoRetornoBoleto &c) const
{
    TDOZuBancoNumeroBradesco::LerCedenteRetorno400(c);
    c.Boleto.Cedente().SetCodigoCedente(c.CodigoCedente);
}

// One line is enough for the record; LinhaMensagem supplies empty text for the others.
bool TDOZuBancoSisprime::ComRegistroMensagem400(const TDOZuTitulo &ATitulo) const { return ATitulo.Mensagem().Count() > 0; }

// Instruction 1 when given, else protest (1 calendar days, 2 working days), negativation (7)
// or none (3); the days run from the due date.
QString TDOZuBancoSisprime::InstrucaoDias(const TDOZuTitulo &ATitulo)
{
    // Zero counts as not given. With both kinds of days set, protest wins, since negativation is
    // looked at only when there are no protest days.
    int lCodigo = Inteiro(ATitulo.Instrucao1().trimmed());
    if (lCodigo == 0) {
        if (ATitulo.DiasDeProtesto() > 0)
            lCodigo = ATitulo.TipoDiasProtesto() == diUteis ? 2 : 1;
        else if (ATitulo.DiasDeNegativacao() > 0)
            lCodigo = 7;
        else
            lCodigo = 3;
    }
    // The day counts of the title only choose the code; the number written comes from the dates.
    // Due on the 10th and protested on the 20th of the same month under code 1 gives 10 days, so
    // "0110".
    int lDias = 0;
    switch (lCodigo) {
    case 1: lDias = DaysBetween(ATitulo.Vencimento(), ATitulo.DataProtesto()); break;
    case 2: lDias = DOZuDiasUteisEntre(ATitulo.Vencimento(), ATitulo.DataProtesto()); break;
    case 7: lDias = DaysBetween(ATitulo.Vencimento(), ATitulo.DataNegativacao()); break;
    // Codes 3 and 99 are kept with zero days, giving "0300" and "9900". A code outside this switch
    // is dropped to 0 and gives "0000".
    case 3:
    case 99: break;
    default: lCodigo = 0; break;
    }
    // Both limits are allowed, and an instruction 1, 2 or 7 typed by the user is held to them as
    // well. The upper limit also keeps the days within their two digits.
    if ((lCodigo == 1 || lCodigo == 2 || lCodigo == 7) && (lDias < 5 || lDias > 55))
        throw Exception(QStringLiteral("O número de dias a protestar / negativar deve ser mínimo 05 a máximo 55 dias"));
    return PadLeft(QString::number(lCodigo), 2, u'0') + PadLeft(QString::number(lDias), 2, u'0');
}

void TDOZuBancoSisprime::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    // This has to come before the base call, because the row at 157-160 reads FInstrucao while the
    // record is built. It also means that days out of range throw before this title adds a line to
    // the remittance.
    FInstrucao = InstrucaoDias(ATitulo);
    TDOZuBancoNumeroBradesco::GerarRegistroTransacao400(ATitulo, ARemessa);
}

// --- layout: Uniprime's records with Sisprime's rows

using TContextoFontes = TContextoBoleto;

namespace {

using namespace Cnab;

// The context knows the bank only by its base type and static_cast checks nothing, so a row that
// uses this may stand only in a layout used with a TDOZuBancoSisprime.
const TDOZuBancoSisprime &Sisprime(const TContextoBoleto &c) { return static_cast<const TDOZuBancoSisprime &>(c.Banco); }

// A title with two lines gets empty text for the third and fourth fields. Lines after the fourth
// are not written.
QString LinhaMensagem(const TDOZuTitulo &ATitulo, int AIndice)
{
    const TStringList &m = ATitulo.Mensagem();
    return AIndice < m.Count() ? m.Strings(AIndice) : QString();
}

// The separating spaces stay even when the number or complement is empty. The result goes into the
// 40 positions 275 to 314.
QString Endereco(const TDOZuSacado &s) { return s.Logradouro() + u' ' + s.Numero() + u' ' + s.Complemento(); }

// clang-format off
constexpr TCampoBoleto kNomeBanco[] = {{80, 94, Alfa, FONTE("Banco.Nome", c.Banco.Nome())}};
constexpr TCampoBoleto kNumero63[] = {{63, 65, Fixo, "084"}};
constexpr TCampoBoleto kBrancos83[] = {{83, 92, Brancos}};
constexpr TCampoBoleto kBrancos94[] = {{94, 108, Brancos}};
constexpr TCampoBoleto kBrancos140[] = {{140, 147, Brancos}};
constexpr TCampoBoleto kInstrucao[] = {{157, 160, Num, FONTE("Instrucoes", Sisprime(c).Instrucao())}};
constexpr TCampoBoleto kBrancos193[] = {{193, 205, Brancos}};
// These six rows run without a gap from 275 to 394; a change to one width must be made up in its
// neighbour.
constexpr TCampoBoleto kEndereco[] = {
    {275, 314, Alfa,    FONTE("Sacado.Endereco", Endereco(c.T().Sacado()))},
    {315, 326, Brancos},
    {327, 334, Alfa,    FONTE("Sacado.CEP", c.T().Sacado().CEP())},
    {335, 354, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro())},
    {355, 392, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade())},
    {393, 394, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF())},
};
// Each swap names a record and a starting position, which is also where the first of its new rows
// begins. Both have to be changed together.
constexpr TTrocaBoleto kTrocas[] = {
    {TTipoRegistroCnab::HeaderArquivo, 80, kNomeBanco},
    {TTipoRegistroCnab::Detalhe1, 63, kNumero63},
    {TTipoRegistroCnab::Detalhe1, 83, kBrancos83},
    {TTipoRegistroCnab::Detalhe1, 94, kBrancos94},
    {TTipoRegistroCnab::Detalhe1, 140, kBrancos140},
    {TTipoRegistroCnab::Detalhe1, 157, kInstrucao},
    {TTipoRegistroCnab::Detalhe1, 193, kBrancos193},
    {TTipoRegistroCnab::Detalhe1, 275, kEndereco},
};
// Four lines of 80 characters fill 2 to 321, blanks follow, and the sequence closes the 400
// positions.
constexpr TCampoBoleto kMensagem[] = {
    {  1,   1, Fixo,    "2"},
    {  2,  81, Alfa,    FONTE("Mensagem[1]", LinhaMensagem(c.T(), 0))},
    { 82, 161, Alfa,    FONTE("Mensagem[2]", LinhaMensagem(c.T(), 1))},
    {162, 241, Alfa,    FONTE("Mensagem[3]", LinhaMensagem(c.T(), 2))},
    {242, 321, Alfa,    FONTE("Mensagem[4]", LinhaMensagem(c.T(), 3))},
    {322, 394, Brancos},
    {395, 400, Num,     FONTE("Sequencial", c.Sequencia)},
};
constexpr TRegistroBoleto kRegistros[] = {
    {TTipoRegistroCnab::Detalhe2, 400, kMensagem, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};
// clang-format on

}  // namespace

// The layout is built once, on the first call, and returned by reference afterwards. The base call
// is qualified because an unqualified one would come back to this override.
const TLayoutCnabBoleto &TDOZuBancoSisprime::LayoutCnab400() const
{
    static const TLayoutCnabBoleto lLayout("Sisprime CNAB 400", TDOZuBancoNumeroBradesco::LayoutCnab400(), kTrocas, kRegistros);
    return lLayout;
}
