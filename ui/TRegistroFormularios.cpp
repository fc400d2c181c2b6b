#include "TRegistroFormularios.h"

#include <QHash>

#include <map>

#include "TForm.h"
#include "uT_TipoComumException.h"

namespace {
// Case-insensitive, as Delphi's class look-up is.
QHash<QString, TFormClass> &Tabela()
{
    static QHash<QString, TFormClass> lTabela;
    return lTabela;
}

// moc names a class inside a namespace "ns::TfTela"; menus name it "TfTela".
QString NomeDoMeta(const QMetaObject *AMeta)
{
    return QString::fromLatin1(AMeta->className()).section(QStringLiteral("::"), -1);
}
}

void TRegistroFormularios::Registrar(const TFormClass &AClasse)
{
    if (!AClasse.MetaObject || !AClasse.Criar)
        throw TExceptionErroInterno(
            QStringLiteral("Tela %1 registrada sem classe: o registro precisa do meta-objeto e da criação da tela.")
                .arg(AClasse.ClassName));
    if (AClasse.ClassName != NomeDoMeta(AClasse.MetaObject))
        throw TExceptionErroInterno(
            QStringLiteral("Tela %1 recusada: seu meta-objeto é o da classe %2 (falta Q_OBJECT em %1?).")
                .arg(AClasse.ClassName, QString::fromLatin1(AClasse.MetaObject->className())));
    const QString lChave = AClasse.ClassName.toUpper();
    const auto lIt = Tabela().constFind(lChave);
    if (lIt != Tabela().constEnd()) {
        if (lIt->MetaObject == AClasse.MetaObject)
            return;
        throw TExceptionErroInterno(
            QStringLiteral("Tela %1 recusada: o nome já pertence à classe %2 registrada antes.")
                .arg(QString::fromLatin1(AClasse.MetaObject->className()),
                     QString::fromLatin1(lIt->MetaObject->className())));
    }
    Tabela().insert(lChave, AClasse);
}

const TFormClass *TRegistroFormularios::Procurar(const QString &AClassName)
{
    const auto lIt = Tabela().constFind(AClassName.trimmed().toUpper());
    return lIt == Tabela().constEnd() ? nullptr : &lIt.value();
}

void TRegistroFormularios::Mostrar(const QString &AClassName)
{
    const TFormClass *lClasse = Procurar(AClassName);
    if (!lClasse)
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Tela não disponível nesta versão: %1").arg(AClassName));
    // The window's variable, as a menu row keeps one; the main window empties it when the window
    // goes, so its address must stay put while others are added (a map's nodes do, a hash's not).
    static std::map<QString, TForm *> lJanelas;
    TForm *&lJanela = lJanelas[lClasse->ClassName.toUpper()];
    // The screen a menu row opened (with its own variable) is brought forward, not made again under
    // the same name.
    if (!lJanela && Application().MainForm())
        for (TForm *f : Application().MainForm()->findChildren<TForm *>())
            if (f->metaObject() == lClasse->MetaObject && f->Visible()) {
                lJanela = f;
                QObject::connect(f, &QObject::destroyed, [&lJanela, f] {
                    if (lJanela == f)
                        lJanela = nullptr;
                });
                break;
            }
    TPZ_Interface::ShowForm(&lJanela, lClasse->MetaObject);
}

QStringList TRegistroFormularios::Nomes()
{
    QStringList lNomes;
    for (const TFormClass &lClasse : Tabela())
        lNomes << lClasse.ClassName;
    lNomes.sort(Qt::CaseInsensitive);
    return lNomes;
}

void TRegistroFormularios::Limpar()
{
    Tabela().clear();
}
