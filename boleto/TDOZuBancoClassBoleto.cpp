// What the bank base takes from the component: the assignor's fields, the remittance file
// names, the layout kind (240 or 400) with its default layouts and return positions, the
// return drive that fills the component's titles, and the record context's view of the
// component. Apart from TDOZuBancoClass.cpp, so that the base is declared below the
// component that reaches its bank through it.
#include "boleto/TDOZuBancoClass.h"

#include <QFileInfo>

#include "SysUtils.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TContextoBoleto.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"

namespace {

using UtilBancos::LetrasEDigitos;
using UtilBancos::SoDigitos;

const QString kQuebra = QStringLiteral("\r\n");

// A text made only of zeros becomes empty, so a zero-filled field and an empty one compare equal.
// For example, "00012" gives "12" and "000" gives "".
QString SemZerosAEsquerda(const QString &ATexto)
{
    qsizetype i = 0;
    while (i < ATexto.size() && ATexto.at(i) == u'0')
        ++i;
    return ATexto.mid(i);
}

}  // namespace

// --- TContextoBoleto

TContextoBoleto::TContextoBoleto(TDOZuBancoClass &ABanco, const TDOZuTitulo *ATitulo)
    : Banco(ABanco), Boleto(*ABanco.DOZuBanco()->DOZuBoleto()), Titulo(ATitulo), Agora(Boleto.Agora())
{
}

// Names the title for problem messages, built from whatever it has: its place in the list counted
// from 1, then the document and bank numbers when filled, as in "Título 3 (documento 12, nosso
// número 45)". A context without a title, as for headers, leaves the naming to the base class.
QString TContextoBoleto::Origem() const
{
    if (!Titulo)
        return TContextoCnab::Origem();
    // A title that is not in the component's list gets no number, just the word and its data.
    const int lIndice = Boleto.ListadeBoletos().IndexOf(Titulo);
    QString lTitulo = lIndice >= 0 ? QStringLiteral("Título %1").arg(lIndice + 1) : QStringLiteral("Título");
    QStringList lDados;
    if (!Titulo->NumeroDocumento().isEmpty())
        lDados << QStringLiteral("documento %1").arg(Titulo->NumeroDocumento());
    if (!Titulo->NossoNumero().isEmpty())
        lDados << QStringLiteral("nosso número %1").arg(Titulo->NossoNumero());
    if (!lDados.isEmpty())
        lTitulo += QStringLiteral(" (%1)").arg(lDados.join(QStringLiteral(", ")));
    return lTitulo;
}

const TDOZuCedente &TContextoBoleto::Cedente() const { return Boleto.Cedente(); }

// Headers are written with a context that has no title. A record field that needs one comes
// through here, so a layout that mixes them up ends in an exception and not in a null pointer.
const TDOZuTitulo &TContextoBoleto::T() const
{
    if (!Titulo)
        throw EDOZuBoleto(QStringLiteral("Registro de título escrito sem título"));
    return *Titulo;
}

// The window is worked out once from the component's clock and then handed to every group of
// fields of the same read.
TContextoRetornoBoleto::TContextoRetornoBoleto(TDOZuBancoClass &ABanco)
    : Banco(ABanco), Boleto(*ABanco.DOZuBanco()->DOZuBoleto()), Janela(JanelaAnoCnab(Boleto.Agora()))
{
}

// --- TDOZuBancoClass

TDOZuBoleto &TDOZuBancoClass::Boleto() const { return *fpAOwner->DOZuBoleto(); }

// This check and the four after it refuse only an empty text; blanks or zeros pass. Each reads the
// assignor at the moment of the call and throws with the name of the one field it tests.
void TDOZuBancoClass::EhObrigatorioAgencia()
{
    if (Boleto().Cedente().Agencia().isEmpty())
        throw EDOZuBoleto(QStringLiteral("Agência não informada"));
}

void TDOZuBancoClass::EhObrigatorioAgenciaDV()
{
    if (Boleto().Cedente().AgenciaDigito().isEmpty())
        throw EDOZuBoleto(QStringLiteral("Dígito da agência não informado"));
}

void TDOZuBancoClass::EhObrigatorioConta()
{
    if (Boleto().Cedente().Conta().isEmpty())
        throw EDOZuBoleto(QStringLiteral("Conta não informada"));
}

void TDOZuBancoClass::EhObrigatorioContaDV()
{
    if (Boleto().Cedente().ContaDigito().isEmpty())
        throw EDOZuBoleto(QStringLiteral("Dígito da conta não informado"));
}

void TDOZuBancoClass::EhObrigatorioNomeBeneficiario()
{
    if (Boleto().Cedente().Nome().isEmpty())
        throw EDOZuBoleto(QStringLiteral("Nome do cedente não informado"));
}

void TDOZuBancoClass::NaoPermiteFiltroWSNenhum()
{
    if (Boleto().Configuracoes().WebService().Filtro().indicadorSituacao() == isbNenhum)
        throw EDOZuBoleto(QStringLiteral("IndicadorSituacao não informado"));
}

// Reads the assignor through the title's own component. The separators are written even when a
// part is empty: "1234-5/67890-1" when complete, "1234-/67890-1" without the agency digit.
QString TDOZuBancoClass::MontarCampoCodigoCedente(const TDOZuTitulo &ADOZuTitulo)
{
    const TDOZuCedente &lCedente = ADOZuTitulo.DOZuBoleto()->Cedente();
    return lCedente.Agencia() + u'-' + lCedente.AgenciaDigito() + u'/' + lCedente.Conta() + u'-' +
           lCedente.ContaDigito();
}

const TLayoutCnabBoleto &TDOZuBancoClass::LayoutCnab400() const { return LayoutPadrao400(); }

const TLayoutCnabBoleto &TDOZuBancoClass::LayoutCnab240() const { return LayoutPadrao240(); }

const TRetornoCnabBoleto &TDOZuBancoClass::RetornoCnab400() const { return RetornoPadrao400(); }

const TRetornoCnabBoleto &TDOZuBancoClass::RetornoCnab240() const { return RetornoPadrao240(); }

// The table follows the layout kind held by the component at the moment of the call. Reading a
// return changes that kind to match the file, so the answer may differ before and after a read.
const TEspeciesDocCnab &TDOZuBancoClass::EspeciesDoc() const
{
    return Boleto().LayoutRemessa() == c240 ? EspeciesDocPadrao240() : EspeciesDocPadrao400();
}

// Returns two records in one text, the file header and the batch header, joined by a line break.
// Both are built from the same context and so carry the same remittance number and account block.
QString TDOZuBancoClass::GerarRegistroHeader240(int ANumeroRemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    const TDOZuCedente &lCedente = Boleto().Cedente();
    TContextoBoleto c(*this);
    c.NumeroRemessa = ANumeroRemessa;
    const QString lCodigoCedente = DefineCodigoCedenteHeader240().trimmed();
    // A code supplied for the assignor takes the whole 14-position block in place of the account:
    // "12345" becomes "00000000012345".
    if (!lCodigoCedente.isEmpty()) {
        c.BlocoConta = lCodigoCedente.rightJustified(14, u'0');
    } else {
        // A two-character account digit whose agency/account digit is blank carries both:
        // the second one goes in the last position. The assignor is left as it is.
        QString lDigitoAgenciaConta = DefineDigitoAgenciaConta();
        if (lCedente.ContaDigito().size() > 1 && lCedente.DigitoVerificadorAgenciaConta().trimmed().isEmpty())
            lDigitoAgenciaConta = lCedente.ContaDigito().right(1);
        // Twelve positions of account and one for each digit make up the same 14 as the other
        // branch. Account 12345 with the digit "67" and a blank agency/account digit gives
        // 000000012345, then 6, then 7.
        c.BlocoConta = lCedente.Conta().rightJustified(12, u'0') + DefineDigitoConta() + lDigitoAgenciaConta;
    }
    const TLayoutCnabBoleto &lLayout = LayoutCnab240();
    const QString lArquivo = MontarRegistro(lLayout.Registro(TTipoRegistroCnab::HeaderArquivo), c);
    return lArquivo + kQuebra + MontarRegistro(lLayout.Registro(TTipoRegistroCnab::HeaderLote), c);
}

// A name set by the caller wins and is not tested for existence. Otherwise the name is "cb", day,
// month and a sequence: on 5 March with two digits, "cb050301.rem", then "cb050302.rem" if the
// first exists. The name is only found here, not reserved, so a caller that writes must be ready
// for the file to appear in between.
QString TDOZuBancoClass::CalcularNomeArquivoRemessa()
{
    ExigirLayoutCnab(QStringLiteral("Arquivo de remessa"));
    const TDOZuBoleto &lBoleto = Boleto();
    if (!lBoleto.NomeArqRemessa().isEmpty())
        return CaminhoNaPasta(lBoleto.DirArqRemessa(), lBoleto.NomeArqRemessa());
    const QString lBase = QStringLiteral("cb") + FormatDateTime(QStringLiteral("ddmm"), lBoleto.Agora());
    // At least one digit is used, or the loop below would leave no sequence number to try.
    const int lDigitos = std::max(FDigitosSequencialArquivoRemessa, 1);
    qint64 lMaximo = 1;
    // Two digits give 100, so the search runs from 1 to 99. The limit stops growing at 1000000
    // even if more digits are asked for; the padding still uses the full width.
    for (int i = 0; i < lDigitos && lMaximo < 1000000; ++i)
        lMaximo *= 10;
    for (qint64 n = 1; n < lMaximo; ++n) {
        const QString lCaminho = CaminhoNaPasta(
            lBoleto.DirArqRemessa(), lBase + QString::number(n).rightJustified(lDigitos, u'0') + QStringLiteral(".rem"));
        if (!QFileInfo::exists(lCaminho))
            return lCaminho;
    }
    throw EDOZuBoleto(QStringLiteral("Todos os %1 nomes de arquivo de remessa do dia já existem em %2")
                          .arg(lMaximo - 1)
                          .arg(lBoleto.DirArqRemessa()));
}

// Fills both outputs on each path. A number left to the bank gets the digit "0" with no
// calculation; otherwise the title's number is copied unpadded, and the check digit is calculated
// only when that number is not empty.
void TDOZuBancoClass::DefineNossoNumeroEDigito(const TDOZuTitulo &ATitulo, QString &ANossoNumero, QString &ADigito)
{
    if (Boleto().Cedente().ResponEmissao() == tbBancoEmite) {
        // The bank numbers the title: zeros of the bank's size.
        ANossoNumero = QString(CalcularTamMaximoNossoNumero(ATitulo.Carteira(), ATitulo.NossoNumero(), QString()), u'0');
        ADigito = QStringLiteral("0");
        return;
    }
    ANossoNumero = ATitulo.NossoNumero();
    ADigito = ANossoNumero.isEmpty() ? QStringLiteral("0") : CalcularDigitoVerificador(ATitulo);
}

QString TDOZuBancoClass::DefineTipoInscricao()
{
    return Boleto().Cedente().TipoInscricao() == pFisica ? QStringLiteral("1") : QStringLiteral("2");
}

// An issuer kind without a case of its own falls to "2".
QString TDOZuBancoClass::DefineResponsavelEmissao()
{
    switch (Boleto().Cedente().ResponEmissao()) {
    case tbBancoEmite: return QStringLiteral("1");
    case tbBancoReemite: return QStringLiteral("4");
    case tbBancoNaoReemite: return QStringLiteral("5");
    default: return QStringLiteral("2");
    }
}

// Padding never cuts: with a size of 6, "123" becomes "000123" but an eight-character agreement
// stays at eight. The caller must keep the size large enough for its field.
QString TDOZuBancoClass::DefineCodigoConvenio(int ATamanho)
{
    return Boleto().Cedente().Convenio().rightJustified(ATamanho, u'0');
}

// An empty digit becomes "0"; a longer one is returned whole, unlike the account digit below.
QString TDOZuBancoClass::DefineDigitoAgencia() { return Boleto().Cedente().AgenciaDigito().rightJustified(1, u'0'); }

QString TDOZuBancoClass::DefineDigitoConta()
{
    // A two-character account digit gives its first character here.
    return Boleto().Cedente().ContaDigito().rightJustified(1, u'0').left(1);
}

// A missing digit is written as a blank here, where the agency and account digits use a zero.
QString TDOZuBancoClass::DefineDigitoAgenciaConta()
{
    return Boleto().Cedente().DigitoVerificadorAgenciaConta().leftJustified(1, u' ');
}

QString TDOZuBancoClass::DefineTipoDocumento()
{
    return Boleto().Cedente().TipoDocumento() == 2 ? QStringLiteral("2") : QStringLiteral("1");
}

// Positions count from 1 as in the bank layouts, while mid counts from 0, hence the minus one:
// position 71 starts at index 70. A line that ends early gives a shorter or empty text, not an
// error.
QString TDOZuBancoClass::DefineNossoNumeroRetorno(const QString &ARetorno)
{
    const int lTamanho =
        Boleto().LerNossoNumeroCompleto() ? fpTamanhoMaximoNossoNum : DefineTamanhoNossoNumeroRetorno();
    return ARetorno.mid(DefinePosicaoNossoNumeroRetorno() - 1, lTamanho);
}

// This and the other position methods choose by the component's layout kind. The component sets
// that kind from the line width before it hands the lines to the bank, so they match the file
// being read.
int TDOZuBancoClass::DefinePosicaoNossoNumeroRetorno() { return Boleto().LayoutRemessa() == c240 ? 46 : 71; }

int TDOZuBancoClass::DefinePosicaoCarteiraRetorno() { return Boleto().LayoutRemessa() == c240 ? 39 : 22; }

int TDOZuBancoClass::DefinePosicaoAgenciaRetorno() { return Boleto().LayoutRemessa() == c240 ? 53 : 26; }

// Only the 240 layout has a position for this digit here, so asking under 400 is an error and does
// not return a made-up position.
int TDOZuBancoClass::DefinePosicaoAgenciaDigitoRetorno()
{
    if (Boleto().LayoutRemessa() != c240)
        throw EDOZuBoleto(QStringLiteral("Método DefinePosicaoAgenciaDigiretorno  não implementado CNAB400!"));
    return 58;
}

int TDOZuBancoClass::DefinePosicaoContaRetorno() { return Boleto().LayoutRemessa() == c240 ? 59 : 30; }

int TDOZuBancoClass::DefinePosicaoContaDigitoRetorno()
{
    if (Boleto().LayoutRemessa() != c240)
        throw EDOZuBoleto(QStringLiteral("Método DefinePosicaoContaDigitoRetorno  não implementado CNAB400!"));
    return 71;
}

// Answers true or throws; it has no false result. With LeCedenteRetorno on nothing is compared,
// and an empty tax number or account skips its own comparison.
bool TDOZuBancoClass::ValidarDadosRetorno(const QString &AAgencia, const QString &AContaCedente,
                                          const QString &ACNPJCPF, bool AValidaCodCedente)
{
    const TDOZuBoleto &lBoleto = Boleto();
    if (lBoleto.LeCedenteRetorno())
        return true;
    const TDOZuCedente &lCedente = lBoleto.Cedente();
    // A CPF reaches the 14 positions of a header with three leading zeros: compare the
    // numbers, not their padding.
    if (!ACNPJCPF.isEmpty() && SemZerosAEsquerda(ACNPJCPF) != SemZerosAEsquerda(LetrasEDigitos(lCedente.CNPJCPF())))
        throw EDOZuBoleto(
            QStringLiteral("CNPJ\\CPF: %1 do arquivo não corresponde aos dados do Cedente!").arg(ACNPJCPF));
    if (!AContaCedente.isEmpty()) {
        // The agency is compared as a number, so "0123" in the file matches "123" in the assignor.
        const bool lAgencia = LerInteiroCnab(AAgencia, 0) == LerInteiroCnab(SoDigitos(lCedente.Agencia()), 0);
        bool lConta = false;
        // The assignor code is compared as a number too, but the account is compared as text
        // against the end of the registered digits: "34567" in the file matches a registered
        // "1234567". An account text longer than the registered one does not match.
        if (AValidaCodCedente)
            lConta = LerInteiroCnab(AContaCedente, 0) == LerInteiroCnab(SoDigitos(lCedente.CodigoCedente()), 0);
        else
            lConta = AContaCedente == SoDigitos(lCedente.Conta()).right(AContaCedente.size());
        if (!lAgencia || !lConta)
            throw EDOZuBoleto(
                QStringLiteral("Agencia: %1 \\ Conta: %2 do arquivo não correspondem aos dados do Cedente!")
                    .arg(AAgencia, AContaCedente));
    }
    return true;
}

void TDOZuBancoClass::ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &ARetorno)
{
    // The bank's number takes three positions from PosicaoBanco on.
    if (LerInteiroCnab(TrechoCnab(AHeader, ARetorno.PosicaoBanco, ARetorno.PosicaoBanco + 2), -1) != fpNumero)
        throw EDOZuBoleto(Boleto().NomeArqRetorno() + QStringLiteral("não é um arquivo de retorno do ") + fpNome);
}

// Needs at least one line, since the header is read without a test. The bank check comes first,
// then the header fields, so a file of another bank is refused before the assignor or the title
// list is touched.
void TDOZuBancoClass::LerRetornoCnab(const TRetornoCnabBoleto &ARetorno, TStringList &ALinhas)
{
    TDOZuBoleto &lBoleto = Boleto();
    const QString lHeader = ALinhas.Strings(0);
    ConferirBancoRetorno(lHeader, ARetorno);
    TContextoRetornoBoleto c(*this);
    c.Linhas = &ALinhas;
    c.Linha = 1;
    AplicarCamposRetornoCnab(ARetorno.Header, lHeader, c, c.Janela, 1);
    // Some layouts keep file-level data in the second line. It is applied ahead of LerHeader so
    // that the callback finds it in place; a file with a single line supplies an empty text.
    if (!ARetorno.PrimeiroDetalhe.empty())
        AplicarCamposRetornoCnab(ARetorno.PrimeiroDetalhe, QStringView(ALinhas.Count() > 1 ? ALinhas.Strings(1) : QString()),
                                 c, c.Janela, 2);
    if (ARetorno.LerHeader)
        ARetorno.LerHeader(c, lHeader);
    lBoleto.ListadeBoletos().Clear();
    // The first and last lines are left out as header and trailer: with five lines, indexes 1 to 3
    // are read. A line that matches no record of the layout is skipped.
    for (int i = 1; i < ALinhas.Count() - 1; ++i) {
        const QString lLinha = ALinhas.Strings(i);
        const TRegistroRetornoBoleto *r = ARetorno.RegistroDe(lLinha);
        if (!r)
            continue;
        // A record marked Novo opens a title, which stays current for the lines after it. One
        // marked Ultimo adds to that title and is skipped if none has been opened yet; records of
        // another kind are applied either way.
        if (r->Titulo == TTituloRetornoCnab::Novo)
            c.Titulo = lBoleto.CriarTituloNaLista();
        else if (!c.Titulo && r->Titulo == TTituloRetornoCnab::Ultimo)
            continue;
        // The line number counts from 1, as the user sees it in the file. It is set before the
        // fields are applied so that both they and the callback have the right one.
        c.Linha = i + 1;
        AplicarCamposRetornoCnab(r->Campos, lLinha, c, c.Janela, c.Linha);
        if (r->Ler)
            r->Ler(c, lLinha);
    }
}

void TDOZuBancoClass::LerRetorno400(TStringList &ARetorno)
{
    ExigirLayoutCnab(QStringLiteral("Retorno CNAB 400"));
    LerRetornoCnab(RetornoCnab400(), ARetorno);
}

void TDOZuBancoClass::LerRetorno240(TStringList &ARetorno)
{
    ExigirLayoutCnab(QStringLiteral("Retorno CNAB 240"));
    LerRetornoCnab(RetornoCnab240(), ARetorno);
}

int TDOZuBancoClass::DefineTamanhoContaRetorno() { return fpAOwner->TamanhoConta(); }

int TDOZuBancoClass::DefineTamanhoAgenciaRetorno() { return fpAOwner->TamanhoAgencia(); }

void TDOZuBancoClass::DefineRejeicaoComplementoRetorno(const QString &ALinha, TDOZuTitulo &ATitulo)
{
    // Five two-character reasons stand side by side from position 214 to 223. Blank or "00" marks
    // an unused slot, and a later slot may still be filled, so the loop goes on.
    for (int lPosicao = 214; lPosicao <= 222; lPosicao += 2) {
        const QString lMotivo = ALinha.mid(lPosicao - 1, 2);
        const QString lAparado = lMotivo.trimmed();
        if (lAparado.isEmpty() || lAparado == QLatin1StringView("00"))
            continue;
        ATitulo.MotivoRejeicaoComando().Add(lMotivo);
        // The description depends on the title's occurrence kind, which must therefore be set
        // before this runs. Code and description are added together, so equal indexes in the two
        // lists belong to the same reason.
        ATitulo.DescricaoMotivoRejeicaoComando().Add(fpAOwner->CodMotivoRejeicaoToDescricao(
            ATitulo.OcorrenciaOriginal().Tipo(), int(LerInteiroCnab(lMotivo, 0))));
    }
}
