/*
 * Prints the items of a stored layout at line and column positions on a printer taken from the
 * factory. Configure loads page size and default font from the LayOut row and has to run before
 * printing, since page checks and font choices read them back from the printer. ImprimirItemLayout
 * picks a print method by item type; text, numbers and dates are formatted and end in
 * ImprimirPeca, which chooses between the default and an explicit font. FTempLinha is the shared
 * line offset: text that breaks into several lines raises it, and what is printed afterwards moves
 * down by as much.
 */
#include "impressao/uTOtr_PrintLayOut.h"

#include <cmath>
#include <memory>

#include "SysUtils.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_Numeric.h"
#include "TPZ_String.h"
#include "uT_TipoComumException.h"

namespace {

// One font: its characters per inch, the size class compared with the printer's default, and the
// attribute sent when the two differ.
struct TFonteLayout {
    int Pitch;
    TTamanhoFonte Classe;
    TGenericoTipoFonte Atributo;
};
// The row number is the font code, so the order must not change. Code 3, for example, is 17
// characters per inch with comp17. Rows 0 to 4 are also the values Configure accepts from the
// FONTE column; the later rows reuse their size classes with other attributes.
constexpr TFonteLayout kFontes[] = {
    {5, TTamanhoFonte::S05cpp, TGenericoTipoFonte::expandido},
    {10, TTamanhoFonte::S10cpp, TGenericoTipoFonte::normal},
    {12, TTamanhoFonte::S12cpp, TGenericoTipoFonte::comp12},
    {17, TTamanhoFonte::S17cpp, TGenericoTipoFonte::comp17},
    {20, TTamanhoFonte::S20cpp, TGenericoTipoFonte::comp20},
    {20, TTamanhoFonte::S20cpp, TGenericoTipoFonte::dozu_pequeno},
    {17, TTamanhoFonte::S17cpp, TGenericoTipoFonte::dozu_normal},
    {17, TTamanhoFonte::S17cpp, TGenericoTipoFonte::dozu_normalnegrito},
    {5, TTamanhoFonte::S05cpp, TGenericoTipoFonte::dozu_grande},
    {5, TTamanhoFonte::S05cpp, TGenericoTipoFonte::dozu_extragrande},
};
// Counted from the table, so a new row is accepted by Pitch, Classe and Atributo without another
// change.
constexpr int kFontesDeclaradas = int(sizeof(kFontes) / sizeof(kFontes[0]));

// The position is the stored colour code, 0 for Amarelo up to 16 for Vinho. A name inserted in
// alphabetical order would shift the codes after it; a new one belongs at the end.
const char *const kCores[] = {"Amarelo", "Azul",  "Bege",  "Branco", "Chumbo", "Cinza", "Dourado", "Grafite", "Laranja",
                              "Marrom",  "Prata", "Preto", "Rosa",   "Roxo",   "Verde", "Vermelho", "Vinho"};

// Options 10, 11 and 12 are alignments. For other options it returns false and leaves pAlinhamento
// unset, so the result must be tested before the value is read.
bool Alinhamento(quint8 pOpcao, TAlinhamento &pAlinhamento)
{
    switch (pOpcao) {
    case 10:
        pAlinhamento = alnDireita;
        return true;
    case 11:
        pAlinhamento = alnEsquerda;
        return true;
    case 12:
        pAlinhamento = alnCentralizado;
        return true;
    default:
        return false;
    }
}

QString Alinhar(const QString &pTexto, int pTamanho, quint8 pOpcao)
{
    TAlinhamento a;
    // The condition is evaluated first, so the alignment is read only after it has been set;
    // without an alignment option the text goes back unpadded.
    return Alinhamento(pOpcao, a) ? TPZ_String::Alinhar(pTamanho, QLatin1Char(' '), pTexto, a) : pTexto;
}

// Serves just the error text of ImprimirCampo, where a boolean field ends up because it has no
// print format.
QString NomeClasseCampo(const TAbsField *pCampo)
{
    switch (pCampo->DataType()) {
    case TAbsFieldType::ftBoolean:
        return QStringLiteral("TBooleanField");
    default:
        return QStringLiteral("TField");
    }
}

}  // namespace

TOtr_PrintLayOut::TOtr_PrintLayOut(TComponent *AOwner, bool pOutType) : TComponent(AOwner)
{
    SetOutType(pOutType);
}

TOtr_PrintLayOut::~TOtr_PrintLayOut() = default;

// The PDF flag and path hold only while pImprimir runs. Both ways out reset them, so a failed
// print does not turn the next one into a PDF, and the exception still reaches the caller.
void TOtr_PrintLayOut::ComPDF(const QString &pPath, const std::function<void()> &pImprimir)
{
    FPDFGerar = true;
    FPDFPathArquivo = pPath;
    try {
        pImprimir();
    } catch (...) {
        FPDFGerar = false;
        FPDFPathArquivo.clear();
        throw;
    }
    FPDFGerar = false;
    FPDFPathArquivo.clear();
}

// Configure and DefinirImpressora act on the current FRDPrint, so the printer type has to be
// chosen before them.
void TOtr_PrintLayOut::SetOutType(bool pEnabled)
{
    FRDPrint = T_PrinterFactory::getPrinter(
        pEnabled ? TPrinterModelo::TPrMd_DoZuPosPrinter : TPrinterModelo::TPrMd_RDPrint, true);
}

void TOtr_PrintLayOut::AbrirRDPrint(TPrinter *pRdPrt)
{
    pRdPrt->SetPreview(FPreview);
    // The printer model is read before Abrir and put back after it, so opening cannot leave a
    // different one selected.
    const TPrinterModeloTipo lImpressora = pRdPrt->Impressora();
    pRdPrt->Abrir();
    pRdPrt->SetImpressora(lImpressora);
}

void TOtr_PrintLayOut::DefinirImpressora(const QString &pNome)
{
    FImpressora = pNome;
    FRDPrint->SetPrinterbyName(pNome);
}

TAbsDataBase *TOtr_PrintLayOut::BaseDados() const
{
    return TBaseDadosPadrao::BD();
}

void TOtr_PrintLayOut::Configure()
{
    // The transaction is declared before the query, so the query is destroyed first and does not
    // outlive it.
    std::unique_ptr<TAbsTransaction> t(BaseDados()->GetNewAbsTransaction());
    TAbsQuery q(t.get());
    t->StartTransaction();
    try {
        q.SQL().SetText(QStringLiteral("Select * From LayOut\rWhere ID = :ID"));
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(FLayOut);
        q.Open();
        // Thrown inside the try, so a missing layout also passes through the rollback below.
        if (q.Eof())
            throw TExceptionValidacao(QStringLiteral("LayOut não encontrado !"));
        FRDPrint->SetAcentuacao(TAcentuacaoTipo::SemAcento);
        FRDPrint->SetTamanhoQteLinhas(q.FieldByName(QStringLiteral("QUANT_LINHAS")).AsInteger());
        FRDPrint->SetTamanhoQteColunas(q.FieldByName(QStringLiteral("QUANT_COLUNAS")).AsInteger());
        // QUANT_LPP is a code and not a line count: 1 selects oito, any other value seis.
        FRDPrint->SetTamanhoQteLPP(q.FieldByName(QStringLiteral("QUANT_LPP")).AsInteger() == 1 ? TTamanhoQteLPP::oito
                                                                                                : TTamanhoQteLPP::seis);
        const int lFonte = q.FieldByName(QStringLiteral("FONTE")).AsInteger();
        // FFontePadrao and the printer's default must describe the same font:
        // ImprimirDescricaoCampo measures columns with the first, while Classe and ImprimirPeca
        // compare with the second. A code outside 0 to 4 sets both to S10cpp.
        if (lFonte >= 0 && lFonte <= 4) {
            FFontePadrao = TLayOutFonteSize(lFonte);
            FRDPrint->SetFonteTamanhoPadrao(kFontes[lFonte].Classe);
        } else {
            FFontePadrao = LyFtSz_S10cpp;
            FRDPrint->SetFonteTamanhoPadrao(TTamanhoFonte::S10cpp);
        }
        FRDPrint->SetMargemEsquerda(0);
        FRDPrint->SetMargemDireita(0);
        FRDPrint->SetMargemTopo(0);
        FRDPrint->SetMargemFundo(0);
        FRDPrint->SetRemalina(true);
        q.Close();
        t->Commit();
    } catch (...) {
        // The query is closed before the transaction ends, here as on the normal way out.
        q.Close();
        t->Rollback();
        throw;
    }
}

// Returns 0 for an unknown code, so a caller that divides by the pitch must test it first.
int TOtr_PrintLayOut::Pitch(quint8 pFonte)
{
    return pFonte < kFontesDeclaradas ? kFontes[pFonte].Pitch : 0;
}

// An unknown code takes the printer's default class, which makes ImprimirPeca print it as ordinary
// text.
TTamanhoFonte TOtr_PrintLayOut::Classe(quint8 pFonte) const
{
    return pFonte < kFontesDeclaradas ? kFontes[pFonte].Classe : FRDPrint->FonteTamanhoPadrao();
}

TGenericofonte TOtr_PrintLayOut::Atributo(quint8 pFonte) const
{
    if (pFonte < kFontesDeclaradas)
        return Fonte(kFontes[pFonte].Atributo);
    // For an unknown code the attribute follows the printer's default size, so images and text
    // keep the page's font. S10cpp falls under the default branch as normal.
    switch (FRDPrint->FonteTamanhoPadrao()) {
    case TTamanhoFonte::S05cpp:
        return Fonte(TGenericoTipoFonte::expandido);
    case TTamanhoFonte::S12cpp:
        return Fonte(TGenericoTipoFonte::comp12);
    case TTamanhoFonte::S17cpp:
        return Fonte(TGenericoTipoFonte::comp17);
    case TTamanhoFonte::S20cpp:
        return Fonte(TGenericoTipoFonte::comp20);
    default:
        return Fonte(TGenericoTipoFonte::normal);
    }
}

// A code outside the table, negative ones included, gives an empty text instead of an error.
QString TOtr_PrintLayOut::CorAutomovel(int pCodigo)
{
    return pCodigo >= 0 && pCodigo < int(sizeof(kCores) / sizeof(kCores[0])) ? QString::fromLatin1(kCores[pCodigo])
                                                                             : QString();
}

// Lines count from 1, so the last line of the page still passes. Callers add FTempLinha before
// asking.
bool TOtr_PrintLayOut::NaPagina(int pLinha) const
{
    return pLinha <= FRDPrint->TamanhoQteLinhas();
}

void TOtr_PrintLayOut::ImprimirPeca(int pLinha, int pColuna, const QString &pTexto, quint8 pFonte, int pTamanho)
{
    // The explicit font is needed only where the size class differs from the default: on an S10cpp
    // page font 1 goes through Imp and font 3 through ImpF with comp17. The bold font is named
    // apart because it shares S17cpp with fonts 3 and 6; on an S17cpp page the class test alone
    // would lose the bold.
    if (Classe(pFonte) != FRDPrint->FonteTamanhoPadrao() || pFonte == LyFtSz_DoZu_NormalNegrito)
        FRDPrint->ImpF(pLinha, pColuna, pTexto, Atributo(pFonte), pTamanho);
    else
        FRDPrint->Imp(pLinha, pColuna, pTexto);
}

// Stricter than a null test: blank text, a zero number and a zero date count as not filled. Types
// outside the switch, such as ftTime and ftDateTime, count as filled once they are not null, so
// midnight is still printed.
bool TOtr_PrintLayOut::CampoPreenchido(const TAbsField *pCampo)
{
    if (!pCampo || pCampo->IsNull())
        return false;
    switch (pCampo->DataType()) {
    case TAbsFieldType::ftString:
    case TAbsFieldType::ftFixedChar:
    case TAbsFieldType::ftMemo:
        return !pCampo->AsString().trimmed().isEmpty();
    case TAbsFieldType::ftSmallint:
    case TAbsFieldType::ftInteger:
    case TAbsFieldType::ftLargeint:
        return pCampo->AsLargeInt() != 0;
    case TAbsFieldType::ftFloat:
    case TAbsFieldType::ftBCD:
        return pCampo->AsFloat() != 0.0;
    case TAbsFieldType::ftDate:
        return pCampo->AsDateTime() != 0;
    default:
        return true;
    }
}

bool TOtr_PrintLayOut::ImprimirDescricaoCampo(const QString &pDescricao, const TAbsField *pCampo, int pLinha,
                                              int pColuna, int pTamanho, quint8 pFonte, bool pMultiLinha,
                                              quint8 pOpcao)
{
    // Tested before the description, so an unfilled field leaves no label without a value.
    if (!CampoPreenchido(pCampo))
        return false;
    ImprimirString(pDescricao, pLinha, pColuna, pTamanho, pFonte, pMultiLinha, pOpcao);
    const int lPitch = Pitch(pFonte);
    // Columns are counted in the default font, so the description's width is converted through
    // inches. Ten characters in font 3 take 10/17 = 0.588 inch, which at a default pitch of 10 is
    // 5.88, rounded down to 5 columns; the value starts 5 columns after pColuna. With an unknown
    // font the shift is 0.
    const double lPolegadas = lPitch > 0 ? double(pDescricao.size()) / lPitch : 0;
    const int lColunas = int(std::floor(lPolegadas * Pitch(quint8(FFontePadrao))));
    // The width left for the value is counted in characters, not in converted columns: a maximum
    // of 30 less a description of 10 leaves 20.
    ImprimirCampo(pCampo, pLinha, pColuna + lColunas, pTamanho - int(pDescricao.size()), pFonte, pMultiLinha, pOpcao);
    return true;
}

bool TOtr_PrintLayOut::ImprimirCampoPreenchido(const TAbsField *pCampo, int pLinha, int pColuna, int pTamanho,
                                               quint8 pFonte, bool pMultiLinha, quint8 pOpcao)
{
    if (!CampoPreenchido(pCampo))
        return false;
    ImprimirCampo(pCampo, pLinha, pColuna, pTamanho, pFonte, pMultiLinha, pOpcao);
    return true;
}

void TOtr_PrintLayOut::ImprimirCampo(const TAbsField *pCampo, int pLinha, int pColuna, int pTamanho, quint8 pFonte,
                                     bool pMultiLinha, quint8 pOpcao)
{
    if (!pCampo || pCampo->IsNull())
        return;
    switch (pCampo->DataType()) {
    case TAbsFieldType::ftBlob:
        // Among blob fields just the company logo is drawn as an image; other blobs fall through
        // and print as text.
        if (pCampo->FieldName().compare(QLatin1String("LOGO_EMPRESA"), Qt::CaseInsensitive) == 0) {
            ImprimirImagem(pCampo, pLinha, pColuna, pTamanho, pFonte, pMultiLinha, pOpcao);
            return;
        }
        [[fallthrough]];
    case TAbsFieldType::ftString:
    case TAbsFieldType::ftFixedChar:
    case TAbsFieldType::ftMemo:
        ImprimirString(pCampo->AsString(), pLinha, pColuna, pTamanho, pFonte, pMultiLinha, pOpcao);
        return;
    case TAbsFieldType::ftSmallint:
    case TAbsFieldType::ftInteger:
        ImprimirInteiro(pCampo, pLinha, pColuna, pTamanho, pFonte, pOpcao);
        return;
    // Large integers share the path of decimals, so without a format option 1500 prints with two
    // decimals, whereas an ftInteger prints as plain digits. They also pass through a double,
    // which is exact up to 2 to the power of 53.
    case TAbsFieldType::ftLargeint:
    case TAbsFieldType::ftFloat:
    case TAbsFieldType::ftBCD:
        ImprimirNumero(pCampo->AsFloat(), pLinha, pColuna, pTamanho, pFonte, pOpcao);
        return;
    case TAbsFieldType::ftDate:
        ImprimirData(pCampo->AsDateTime(), pLinha, pColuna, pTamanho, pFonte, pOpcao);
        return;
    case TAbsFieldType::ftTime:
        ImprimirHora(pCampo->AsDateTime(), pLinha, pColuna, pTamanho, pFonte, pOpcao);
        return;
    case TAbsFieldType::ftDateTime:
        ImprimirDataHora(pCampo->AsDateTime(), pLinha, pColuna, pTamanho, pFonte, pOpcao);
        return;
    default:
        throw TExceptionErroInterno(QStringLiteral("Tipo do campo: ") + pCampo->FieldName() +
                                    QStringLiteral(" não previsto!") + QLatin1Char('\r') + QStringLiteral("Tipo: ") +
                                    NomeClasseCampo(pCampo));
    }
}

void TOtr_PrintLayOut::ImprimirString(const QString &pTexto, int pLinha, int pColuna, int pTamanho, quint8 pFonte,
                                      bool pMultiLinha, quint8 pOpcao)
{
    const QString lTexto = pTexto.trimmed();
    // Taken once, before the loop raises FTempLinha. From then on lLinha and FTempLinha advance
    // side by side; computing the line again inside the loop would count the offset twice.
    int lLinha = pLinha + FTempLinha;
    if (lTexto.isEmpty())
        return;
    // Breaking into lines takes both pMultiLinha and option 8 or 9; any other combination prints
    // one line cut to pTamanho.
    if (pMultiLinha && (pOpcao == 8 || pOpcao == 9)) {
        const QStringList lPecas = lTexto.split(QLatin1Char('\r'));
        for (int i = 0; i < lPecas.size(); ++i) {
            int lColuna = pColuna;
            if (i > 0) {
                ++FTempLinha;
                lColuna = 1;
            }
            QString p = lPecas.at(i);
            // Text with CR LF breaks is split at the CR, which leaves the LF at the head of the
            // next piece; it would reach the printer if not removed.
            p.remove(QLatin1Char('\r')).remove(QChar(0)).remove(QLatin1Char('\n'));
            p = p.left(9999);
            // Pieces below the page are not printed but still advance both line counters, so the
            // offset reflects the whole text.
            if (NaPagina(lLinha))
                ImprimirPeca(lLinha, lColuna, p, pFonte, 9999);
            ++lLinha;
        }
        return;
    }
    QString p = lTexto;
    p.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QChar(0));
    // The cut comes before the alignment, so padding works on text that already fits. The lower
    // bound matters because left() with a negative length returns the whole string.
    p = Alinhar(p.left(qMax(0, pTamanho)), pTamanho, pOpcao);
    ImprimirPeca(lLinha, pColuna, p, pFonte, pTamanho);
}

void TOtr_PrintLayOut::ImprimirImagem(const TAbsField *pCampo, int pLinha, int pColuna, int, quint8 pFonte, bool,
                                      quint8)
{
    FRDPrint->ImpImg(pLinha, pColuna, pCampo->AsBytes(), Atributo(pFonte));
}

void TOtr_PrintLayOut::ImprimirInteiro(const TAbsField *pCampo, int pLinha, int pColuna, int pTamanho, quint8 pFonte,
                                       quint8 pOpcao)
{
    // The car colour is stored as a number and printed by name, 11 as Preto; other integer fields
    // print their digits.
    QString lTexto = pCampo->FieldName().compare(QLatin1String("NOVA_OS_AUTOMOVEL_COR"), Qt::CaseInsensitive) == 0
                         ? CorAutomovel(pCampo->AsInteger())
                         : QString::number(pCampo->AsInteger());
    lTexto = Alinhar(lTexto.left(qMax(0, pTamanho)), pTamanho, pOpcao);
    const int lLinha = pLinha + FTempLinha;
    if (NaPagina(lLinha))
        ImprimirPeca(lLinha, pColuna, lTexto, pFonte, pTamanho);
}

// Option 1 drops the decimals, options 2 to 6 show one to five of them, and the rest show two,
// with 10 to 12 also aligning. With option 3, 1234.5 becomes eight characters including the
// thousands separator: width 10 puts two spaces before them, width 6 gives six asterisks.
QString TOtr_PrintLayOut::TextoNumero(double pValor, int pTamanho, quint8 pOpcao)
{
    QString lTexto;
    switch (pOpcao) {
    case 1:
        lTexto = FormatFloat(QStringLiteral("0"), TPZ_Numeric::Truncar(pValor, 0));
        break;
    case 2:
        lTexto = FormatFloat(QStringLiteral(",0.0"), pValor);
        break;
    case 3:
        lTexto = FormatFloat(QStringLiteral(",0.00"), pValor);
        break;
    case 4:
        lTexto = FormatFloat(QStringLiteral(",0.000"), pValor);
        break;
    case 5:
        lTexto = FormatFloat(QStringLiteral(",0.0000"), pValor);
        break;
    case 6:
        lTexto = FormatFloat(QStringLiteral(",0.00000"), pValor);
        break;
    default:
        lTexto = Alinhar(FormatFloat(QStringLiteral(",0.00"), pValor), pTamanho, pOpcao);
    }
    // Cutting an amount prints a different amount: a number that does not fit shows it does not.
    if (lTexto.size() > pTamanho)
        return QString(qMax(0, pTamanho), QLatin1Char('*'));
    // Padding goes on the left so that amounts in a column end at the same position. Text already
    // filled by Alinhar has the full width and is not touched.
    if (lTexto.size() < pTamanho)
        lTexto = QString(pTamanho - lTexto.size(), QLatin1Char(' ')) + lTexto;
    return lTexto;
}

void TOtr_PrintLayOut::ImprimirNumero(double pValor, int pLinha, int pColuna, int pTamanho, quint8 pFonte,
                                      quint8 pOpcao)
{
    // Options 7 and 8 print the amount in words: 7 keeps to one line and cuts what does not fit, 8
    // continues on further lines.
    if (pOpcao == 7 || pOpcao == 8) {
        QString lExtenso = TPZ_Numeric::NroExtenso(pValor);
        const auto lPreencher = [pTamanho](QString s) {
            // One space and then asterisks fill the rest of the width, so nothing can be written
            // after the amount: 9 characters in width 12 get a space and 2 asterisks. When the
            // text takes the full width, the extra space makes it one too long, and ImprimirString
            // trims it off.
            s = s.left(qMax(0, pTamanho)) + QLatin1Char(' ');
            while (s.size() < pTamanho)
                s += QLatin1Char('*');
            return s;
        };
        if (pOpcao == 7 || lExtenso.size() <= pTamanho) {
            ImprimirString(lPreencher(lExtenso), pLinha, pColuna, pTamanho, pFonte, false, 0);
            return;
        }
        QStringList lLinhas;
        QString lResto = lExtenso;
        // Each full line gives its last position to a hyphen. 25 characters in width 10 become 9
        // and a hyphen, 9 and a hyphen, then 7 and three asterisks. A width of 1 would take 0
        // characters per turn and never finish, hence the second condition.
        while (lResto.size() > pTamanho && pTamanho > 1) {
            lLinhas << lResto.left(pTamanho - 1) + QLatin1Char('-');
            lResto = lResto.mid(pTamanho - 1);
        }
        while (lResto.size() < pTamanho)
            lResto += QLatin1Char('*');
        lLinhas << lResto;
        // Multi-line with option 8 is what makes ImprimirString split at the CR, so the second and
        // later lines start at column 1 and raise FTempLinha.
        ImprimirString(lLinhas.join(QLatin1Char('\r')), pLinha, pColuna, pTamanho, pFonte, true, 8);
        return;
    }
    const int lLinha = pLinha + FTempLinha;
    if (NaPagina(lLinha))
        ImprimirPeca(lLinha, pColuna, TextoNumero(pValor, pTamanho, pOpcao), pFonte, pTamanho);
}

void TOtr_PrintLayOut::ImprimirData(TDateTime pValor, int pLinha, int pColuna, int pTamanho, quint8 pFonte,
                                    quint8 pOpcao)
{
    // The offset is added just for the page test. ImprimirString adds it again by itself, so
    // pLinha is passed on without it; the date-and-time and time methods do the same.
    if (NaPagina(pLinha + FTempLinha))
        ImprimirString(FormatDateTime(QStringLiteral("dd/mm/yyyy"), pValor), pLinha, pColuna, pTamanho, pFonte, true,
                       pOpcao);
}

void TOtr_PrintLayOut::ImprimirDataHora(TDateTime pValor, int pLinha, int pColuna, int pTamanho, quint8 pFonte,
                                        quint8 pOpcao)
{
    if (NaPagina(pLinha + FTempLinha))
        ImprimirString(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), pValor), pLinha, pColuna, pTamanho, pFonte,
                       true, pOpcao);
}

void TOtr_PrintLayOut::ImprimirHora(TDateTime pValor, int pLinha, int pColuna, int pTamanho, quint8 pFonte,
                                    quint8 pOpcao)
{
    if (NaPagina(pLinha + FTempLinha))
        ImprimirString(FormatDateTime(QStringLiteral("t"), pValor), pLinha, pColuna, pTamanho, pFonte, true, pOpcao);
}

void TOtr_PrintLayOut::ImprimirTracejado(int pLinha, int pColunaInicial, int pColunaFinal, quint8)
{
    // The final column is not itself printed: from 1 to 30 gives 29 dashes. A value above 999 is
    // taken as 30, and an end before the start gives an empty text.
    const int lFinal = pColunaFinal > 999 ? 30 : pColunaFinal;
    const int lLinha = pLinha + FTempLinha;
    if (NaPagina(lLinha))
        FRDPrint->Imp(lLinha, pColunaInicial, QString(qMax(0, lFinal - pColunaInicial), QLatin1Char('-')));
}

void TOtr_PrintLayOut::ImprimirASCII(const QString &pTexto, int pLinha, int pColuna)
{
    // The text goes to the printer as received, without trimming, cutting or alignment; just the
    // line offset is applied.
    FRDPrint->ImpASCII(pLinha + FTempLinha, pColuna, pTexto);
}

void TOtr_PrintLayOut::PrintModelo()
{
    // Must come first, because the line and column counts that bound the grid are those of the
    // layout row.
    Configure();
    FRDPrint->SetPreview(true);
    FRDPrint->SetTitulodoRelatorio(QStringLiteral("Gabarito da impressão"));
    FRDPrint->Abrir();
    const int lLinhas = FRDPrint->TamanhoQteLinhas(), lColunas = FRDPrint->TamanhoQteColunas();
    // Line by line, left to right: a line printer takes a line whole.
    for (int l = 1; l <= lLinhas; ++l) {
        const auto lMarca = [l](int c) -> QString {
            if (l == 1)
                return c >= 10 && c % 10 == 0 ? QString::number(c / 10) : QString();
            if (l == 2)
                return QString::number(c % 10);
            const bool lL = l % 5 == 0, lC = c % 5 == 0;
            return lL && lC ? QStringLiteral("|") : lL ? QStringLiteral("_") : lC ? QStringLiteral("|") : QString();
        };
        if (lColunas >= 1 && !lMarca(1).isEmpty())
            FRDPrint->Imp(l, 1, lMarca(1));
        FRDPrint->Imp(l, 2, QString::number(l));
        for (int c = (l <= 2 ? 2 : 4); c <= lColunas; ++c) {
            if (l <= 2 && c == 2 && l == 1)
                continue;
            const QString m = lMarca(c);
            if (!m.isEmpty())
                FRDPrint->Imp(l, c, m);
        }
    }
    FRDPrint->Fechar();
}

void TOtr_PrintLayOut::ImprimirItemLayout(const TItemLayout &t, int pLinha, const TAbsField *pCampo, bool pMultiLinha)
{
    // Clamped before narrowing to 8 bits: a stored 256 would otherwise wrap round to font 0.
    // Clamped values such as 255 are unknown codes and take the default treatment.
    const quint8 f = quint8(qBound(0, t.Fonte, 255)), o = quint8(qBound(0, t.Opcao, 255));
    // Types 1 and 5 both print a field, but 1 prints a zero while 5 leaves it out, as 6 does
    // together with its description. An unknown type is skipped without an error.
    switch (t.TipoCampo) {
    case 0:
        ImprimirString(t.Campo, pLinha, t.Coluna, t.TamanhoMaximo, f, pMultiLinha, o);
        break;
    case 1:
        ImprimirCampo(pCampo, pLinha, t.Coluna, t.TamanhoMaximo, f, pMultiLinha, o);
        break;
    case 2:
        // For a dashed line TamanhoMaximo is the final column, not a length.
        ImprimirTracejado(pLinha, t.Coluna, t.TamanhoMaximo, o);
        break;
    case 3:
        // The time is asked of the database object rather than of the local clock, as is the date
        // below.
        ImprimirString(FormatDateTime(QStringLiteral("hh:nn"), BaseDados()->GetDateTime()), pLinha, t.Coluna,
                       t.TamanhoMaximo, f, pMultiLinha, o);
        break;
    case 4:
        ImprimirString(FormatDateTime(QStringLiteral("dd/mm/yyyy"), BaseDados()->GetDateTime()), pLinha, t.Coluna,
                       t.TamanhoMaximo, f, pMultiLinha, o);
        break;
    case 5:
        ImprimirCampoPreenchido(pCampo, pLinha, t.Coluna, t.TamanhoMaximo, f, pMultiLinha, o);
        break;
    case 6:
        ImprimirDescricaoCampo(t.Descricao, pCampo, pLinha, t.Coluna, t.TamanhoMaximo, f, pMultiLinha, o);
        break;
    default:
        break;
    }
}

namespace {

// Column 0 means that the layout has no such item, which ImprimirTotaisPedido tests before it
// prints.
struct TPosicaoTotal {
    int Coluna = 0, Tamanho = 0;
    quint8 Fonte = 0, Opcao = 0;
};

// Where a section-8 field item of the layout puts its column; all 0 without one.
TPosicaoTotal PosicaoTotal(TAbsTransaction *pTransacao, qint32 pLayOut, const char *pCampo)
{
    TPosicaoTotal p;
    TAbsQuery q(pTransacao);
    pTransacao->StartTransaction();
    try {
        q.SQL().SetText(QStringLiteral("Select * From LayOut_Item LyIt\rWhere LyIt.FK_LAYOUT     = :LAYOUT\r"
                                       "      and LyIt.SECAO     = :SECAO\r      and LyIt.IMPRIME   = 'S'\r"
                                       "      and LyIt.TIPOCAMPO = :TIPOCAMPO\r      and LyIt.CAMPO     = :CAMPO\r"
                                       " Order By Descricao, Linha,Coluna"));
        q.ParamByName(QStringLiteral("LAYOUT")).SetAsInteger(pLayOut);
        q.ParamByName(QStringLiteral("SECAO")).SetAsInteger(8);
        q.ParamByName(QStringLiteral("TIPOCAMPO")).SetAsInteger(1);
        q.ParamByName(QStringLiteral("CAMPO")).SetAsString(QString::fromLatin1(pCampo));
        q.Open();
        // Only the first row counts when the layout repeats the field; the order by Descricao,
        // Linha and Coluna decides which one that is.
        if (!q.Eof())
            p = {q.FieldByName(QStringLiteral("COLUNA")).AsInteger(), q.FieldByName(QStringLiteral("TAMANHO_MAXIMO")).AsInteger(),
                 quint8(q.FieldByName(QStringLiteral("FONTE")).AsInteger()),
                 quint8(q.FieldByName(QStringLiteral("OPCAO")).AsInteger())};
        q.Close();
        pTransacao->Commit();
    } catch (...) {
        pTransacao->Rollback();
        throw;
    }
    return p;
}

}  // namespace

bool TOtr_PrintLayOut::ImprimirTotaisPedido(TAbsTransaction *pTransacao, int &pLinha, const TDadosLayout &h,
                                            TDadosLayout &p, const QString &pSQLTroco,
                                            const std::function<void()> &pAvancar, bool pLinhaCartao)
{
    const TPosicaoTotal lRotulo = PosicaoTotal(pTransacao, FLayOut, "PAGAMENTO_DESCRICAO");
    const TPosicaoTotal lValor = PosicaoTotal(pTransacao, FLayOut, "PAGAMENTO_VALOR");
    // Label and value columns are both needed. False tells the caller that nothing was printed and
    // that pLinha has not moved.
    if (lRotulo.Coluna <= 0 || lValor.Coluna <= 0)
        return false;
    // The lambdas hold pLinha by reference and nothing in this method changes it, so pAvancar has
    // to move that same variable; otherwise the totals would print over each other.
    const auto lRotuloEm = [&](const QString &pTexto) {
        ImprimirString(pTexto, pLinha, lRotulo.Coluna, lRotulo.Tamanho, lRotulo.Fonte, true, lRotulo.Opcao);
    };
    // Label and value share a line, and the advance comes after both. A missing or null field
    // leaves the label alone on its line.
    const auto lPar = [&](const QString &pRotulo, const TAbsField *pCampo) {
        lRotuloEm(pRotulo);
        ImprimirCampo(pCampo, pLinha, lValor.Coluna, lValor.Tamanho, lValor.Fonte, true, lValor.Opcao);
        pAvancar();
    };
    const auto lValorDe = [&h](const char *n) {
        const TAbsField *f = h.Campo(QString::fromLatin1(n));
        // A column missing from the header counts as 0, so its discount or surcharge line is left
        // out.
        return f ? f->AsFloat() : 0.0;
    };
    lPar(QStringLiteral("SUBTOTAL :"), h.Campo(QStringLiteral("TOTAL_PRODUTO")));
    if (lValorDe("TOTAL_DESCONTO") > 0)
        lPar(QStringLiteral("DESCONTO :"), h.Campo(QStringLiteral("TOTAL_DESCONTO")));
    if (lValorDe("TOTAL_ACRESCIMO") > 0)
        lPar(QStringLiteral("ACRESCIMO :"), h.Campo(QStringLiteral("TOTAL_ACRESCIMO")));
    lPar(QStringLiteral("TOTAL :"), h.Campo(QStringLiteral("TOTAL_PEDIDO")));
    if (!p.Vazio()) {
        lRotuloEm(QStringLiteral("FORMA DE PAGAMENTO :"));
        pAvancar();
        for (int r = 0; r < p.Quantidade(); ++r) {
            // Moves the row cursor of the caller's payment data, which stays on the last payment
            // afterwards.
            p.Ir(r);
            const TAbsField *d = p.Campo(QStringLiteral("PAGAMENTO_DESCRICAO"));
            lPar(d ? d->AsString() : QString(), p.Campo(QStringLiteral("PAGAMENTO_VALOR")));
            if (!pLinhaCartao)
                continue;
            // Description, brand and term of a card payment on a line of their own, each where it has a value.
            struct TParteCartao {
                const char *Campo;
                int Desvio, Largura;
            };
            // Offsets count from the label column, and a slash goes one column before the second
            // and third parts. With the label at column 5, the description takes 6 to 16, the
            // brand 19 to 29 and the term 32 to 42, with slashes at 18 and 31.
            static constexpr TParteCartao kPartes[] = {{"CARTAO_DESCRICAO", 1, 11}, {"CARTAO_BANDEIRA", 14, 11},
                                                       {"CARTAO_FATURA_PRAZO", 27, 11}};
            bool lImpresso = false;
            for (int k = 0; k < 3; ++k) {
                const TAbsField *c = p.Campo(QString::fromLatin1(kPartes[k].Campo));
                if (!c || c->IsNull())
                    continue;
                if (k > 0)
                    ImprimirString(QStringLiteral("/"), pLinha, lRotulo.Coluna + kPartes[k].Desvio - 1, 1, lValor.Fonte,
                                   true, lValor.Opcao);
                ImprimirCampo(c, pLinha, lRotulo.Coluna + kPartes[k].Desvio, kPartes[k].Largura, lValor.Fonte, true,
                              lValor.Opcao);
                lImpresso = true;
            }
            // Advances only if some part was printed, so a payment without card data leaves no
            // blank line.
            if (lImpresso)
                pAvancar();
        }
    }
    // Change given back: the payments statement with the outgoing side.
    TAbsQuery t(pTransacao);
    // The statement comes from the caller and must have the parameters PEDIDO, ENTRADA_SAIDA and
    // TIPO and return PAGAMENTO_VALOR.
    t.SQL().SetText(pSQLTroco);
    const TAbsField *lId = h.Campo(QStringLiteral("ID"));
    t.ParamByName(QStringLiteral("PEDIDO")).SetAsInteger(lId ? lId->AsInteger() : 0);
    t.ParamByName(QStringLiteral("ENTRADA_SAIDA")).SetAsInteger(1);
    t.ParamByName(QStringLiteral("TIPO")).SetAsInteger(1);
    t.Open();
    // Each row prints a line of its own, so two change entries give two TROCO lines, and an order
    // without change gives none.
    for (; !t.Eof(); t.Next()) {
        lRotuloEm(QStringLiteral("TROCO :"));
        ImprimirNumero(t.FieldByName(QStringLiteral("PAGAMENTO_VALOR")).AsFloat(), pLinha, lValor.Coluna, lValor.Tamanho,
                       lValor.Fonte, lValor.Opcao);
        pAvancar();
    }
    t.Close();
    return true;
}
