/*
 * Gives a new document its default countries, copies whole documents, and derives an access key
 * and a file name. A copy through the base type first looks for a TNFe behind the reference and
 * hands any other source to the base class. The two free functions do not call each other: one
 * builds a key from the fields, the other checks an Id or key it is given.
 */
#include "TNFe.h"

#include <QRegularExpression>

#include "DOZuChaveAcesso.h"
#include "EDOZuDFeException.h"
#include "StrUtils.h"
#include "SysUtils.h"
#include "dznConversao.h"

TNFe::TNFe()
{
    // Issuer and recipient are Brazilian unless the document says otherwise; the pick-up and
    // delivery places carry no country until filled.
    Emit.EnderEmit.cPais = 1058;
    Emit.EnderEmit.xPais = QStringLiteral("BRASIL");
    Dest.EnderDest.cPais = 1058;
    Dest.EnderDest.xPais = QStringLiteral("BRASIL");
}

TNFe::~TNFe() = default;

void TNFe::Assign(const TDOZuPersistent &ASource)
{
    if (const auto *NFe = dynamic_cast<const TNFe *>(&ASource))
        Assign(*NFe);
    else
        TDOZuPersistent::Assign(ASource);
}

void TNFe::Assign(const TNFe &ASource)
{
    *this = ASource;
}

QString NomeArquivoNFe(const QString &AIdOuChave)
{
    const QString chave = AIdOuChave.startsWith(QLatin1String("NFe")) ? AIdOuChave.mid(3) : AIdOuChave;
    static const QRegularExpression kChave(QStringLiteral("^[0-9A-Z]{44}$"));
    if (!kChave.match(chave).hasMatch() || !ValidarChaveAcesso(chave))
        throw EDOZuException(QStringLiteral("Chave de acesso inválida: o documento não dá nome de arquivo."));
    return chave + QStringLiteral("-nfe.xml");
}

QString ChaveDosCamposNFe(const TNFe &ANFe)
{
    const TIde &ide = ANFe.Ide;
    const QString documento = Trim(ANFe.Avulsa.CNPJ).isEmpty() ? ANFe.Emit.CNPJCPF : ANFe.Avulsa.CNPJ;
    // An emission type whose text is not a number enters the key as 1.
    return MontarChaveAcesso(ide.cUF, ide.dEmi, documento, ide.serie, ide.nNF,
                             StrToIntDef(PcnTipoEmissaoParaTexto(ide.tpEmis), 1), ide.cNF, ide.modelo);
}
