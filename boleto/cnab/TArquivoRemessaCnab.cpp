/*
 * Turns the text lines of a remittance into the bytes of the file, a batch at a time. Estreitar
 * takes the entries added since its last call, tries to narrow each one whole and goes line by
 * line only when that fails; both roads check the length of each output line and end it with CR
 * LF. Wrong lengths are only noted on the way, and Bytes, after narrowing what is left, throws
 * them together or gives the file. An entry is converted once, so it must be final when Estreitar
 * runs.
 */
#include "boleto/cnab/TArquivoRemessaCnab.h"

#include <algorithm>
#include <cstring>

#include "Windows1252.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/cnab/TLayoutCnab.h"
#include "boleto/cnab/TTextoCnab.h"

TArquivoRemessaCnab::TArquivoRemessaCnab(int ATamanho, bool ARemoverAcentos, int ATitulos)
    : FTamanho(ATamanho), FRemoverAcentos(ARemoverAcentos)
{
    // Pages never written are never touched.
    FBytes.reserve(qsizetype(ATitulos + 2) * 4 * (ATamanho + 2));
}

void TArquivoRemessaCnab::Conferir(qsizetype ATamanhoLinha)
{
    ++FNumero;
    const bool lHeaderCurto = FTamanho == 400 && FNumero == 1 && ATamanhoLinha == kHeaderCurtoCnab400;
    const bool lLongo400 = FTamanho == 400 && (ATamanhoLinha == 444 || ATamanhoLinha == kDetalheLongoCnab400);
    if (ATamanhoLinha != FTamanho && !lLongo400 && !lHeaderCurto)
        FErradas << QStringLiteral("Linha %1 com %2 caracteres").arg(FNumero).arg(ATamanhoLinha);
}

// One line that is not its own bytes: folded or converted, its length checked on what is written.
void TArquivoRemessaCnab::Acrescentar(QStringView ALinha)
{
    const qsizetype lInicio = FBytes.size();
    FBytes.resize(lInicio + ALinha.size());
    if (EstreitarAsciiCnab(ALinha, FBytes.data() + lInicio)) {
        Conferir(ALinha.size());
        FBytes += "\r\n";
        return;
    }
    // Drops whatever the refused attempt left, so the line starts again at lInicio.
    FBytes.resize(lInicio);
    bool lLatin1 = true;
    // Windows-1252 and Latin-1 differ from 0x80 to 0x9F; those characters and the ones above 0xFF
    // need the real conversion.
    for (const QChar c : ALinha)
        if (c.unicode() > 0xFF || (c.unicode() >= 0x80 && c.unicode() <= 0x9F)) {
            lLatin1 = false;
            break;
        }
    if (lLatin1 && !FRemoverAcentos) {
        FBytes.resize(lInicio + ALinha.size());
        EstreitarLatin1Cnab(ALinha, FBytes.data() + lInicio);
    } else if (lLatin1) {
        const QString lTexto = RemoverAcentosCnab(ALinha.toString());
        FBytes.resize(lInicio + lTexto.size());
        EstreitarLatin1Cnab(lTexto, FBytes.data() + lInicio);
    } else {
        const QString lTexto = ALinha.toString();
        FBytes += ToWindows1252(FRemoverAcentos ? RemoverAcentosCnab(lTexto) : lTexto);
    }
    Conferir(FBytes.size() - lInicio);
    FBytes += "\r\n";
}

void TArquivoRemessaCnab::Estreitar()
{
    for (; FEstreitadas < FLinhas.Count(); ++FEstreitadas) {
        const QString lEntrada = FLinhas.Strings(FEstreitadas);
        // An entry whose characters are their own bytes (plain ASCII, or Latin-1 when accents
        // are kept), nearly every one, is narrowed whole, its CR LF with it; then only the
        // lines' lengths are checked on the bytes.
        const qsizetype lInicio = FBytes.size();
        FBytes.resize(lInicio + lEntrada.size());
        if (FRemoverAcentos ? EstreitarAsciiCnab(lEntrada, FBytes.data() + lInicio)
                            : EstreitarLatin1Cnab(lEntrada, FBytes.data() + lInicio)) {
            const char *b = FBytes.constData() + lInicio;
            const qsizetype n = lEntrada.size();
            qsizetype lDe = 0;
            for (qsizetype j = 0; j < n;) {
                // Only a CR followed by LF splits. In "AAA\r\nBBB" the CR is at 3: length 3 is
                // checked, lDe becomes 5 and the rest gives 8 - 5 = 3. An entry ending in CR LF
                // adds an empty last line, noted as wrong.
                const void *r = std::memchr(b + j, '\r', std::size_t(n - j));
                if (!r)
                    break;
                j = static_cast<const char *>(r) - b;
                if (j + 1 < n && b[j + 1] == '\n') {
                    Conferir(j - lDe);
                    lDe = j + 2;
                    j = lDe;
                } else {
                    ++j;
                }
            }
            Conferir(n - lDe);
            FBytes += "\r\n";
            continue;
        }
        FBytes.resize(lInicio);
        const QStringView v(lEntrada);
        qsizetype lDe = 0;
        // With a CR LF at 400, j moves to the LF at 401, lDe becomes 402 and the loop's own step
        // brings j there too.
        for (qsizetype j = lDe; (j = v.indexOf(u'\r', j)) >= 0; ++j)
            if (j + 1 < v.size() && v.at(j + 1) == u'\n') {
                Acrescentar(v.mid(lDe, j - lDe));
                lDe = ++j + 1;
            }
        Acrescentar(v.mid(lDe));
    }
    // The last entry keeps its text for the writers; earlier ones are emptied, not removed, so
    // count and indexes stay.
    for (int k = FLiberadas; k < FEstreitadas - 1; ++k)
        FLinhas.SetStrings(k, QString());
    // With no entries yet, FEstreitadas - 1 is -1; the maximum keeps the mark at 0.
    FLiberadas = std::max(FLiberadas, FEstreitadas - 1);
}

QByteArray TArquivoRemessaCnab::Bytes()
{
    Estreitar();
    // The list is not cleared, so a later call throws again.
    if (!FErradas.isEmpty())
        throw EDOZuBoleto(QStringLiteral("Remessa não gerada: o layout CNAB %1 exige linhas de %1 caracteres.").arg(FTamanho) +
                          QStringLiteral("\r\n") + FErradas.join(QStringLiteral("\r\n")));
    return FBytes;
}
