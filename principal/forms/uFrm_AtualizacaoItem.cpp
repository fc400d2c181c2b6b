/*
 * Gives each information box its size, its pictures, mouse dragging and a layout kept between
 * uses. A derived item calls Inicializar from its own constructor, which opens its settings and
 * fixes size and default colour; the destructor writes position, visibility and colour back. The
 * mouse handlers move the parent container, not the item, and treat a press on a picture as a
 * click instead of a drag. TArrastoContainer gives the same dragging to a container's own surface.
 */
#include "principal/forms/uFrm_AtualizacaoItem.h"

#include <QMouseEvent>
#include <QPainter>

#include "ExtCtrls.h"
#include "TControl.h"
#include "TPZ_DADOS.h"
#include "TPZ_Fontes.h"
#include "principal/forms/ufOtr_AtualizacaoItemCores.h"

namespace {

struct TTamanhoItem {
    int Largura, Altura, ImagemLargura, ImagemAltura;
};

// Indexed directly by TTamanho, so the rows must follow the enumerators' order: P, M, G, Custom,
// GG. A new enumerator needs a row at the same position.
constexpr TTamanhoItem kTamanhos[] = {
    {280, 180, 280, 100}, {350, 300, 350, 230}, {560, 480, 560, 410}, {516, 267, 516, 167}, {860, 580, 860, 510},
};

struct TCorNome {
    const char *Nome;
    TColor Cor;
};

// The values have blue in the high byte: clRed is 0x0000FF and clBlue is 0xFF0000.
constexpr TCorNome kNomes[] = {
    {"clBlack", 0x000000},  {"clMaroon", 0x000080}, {"clGreen", 0x008000},  {"clOlive", 0x008080},
    {"clNavy", 0x800000},   {"clPurple", 0x800080}, {"clTeal", 0x808000},   {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF},    {"clLime", 0x00FF00},   {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},   {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},  {"clWhite", 0xFFFFFF},
};

// Draws one icon-font character on a transparent square, so the item's colour shows through behind
// it.
QPixmap Glifo(char32_t pGlifo, const QColor &pCor)
{
    QPixmap p(31, 31);
    p.fill(Qt::transparent);
    QPainter g(&p);
    QFont f(TPZ_Fontes::FamiliaIcones());
    f.setPixelSize(18);
    g.setFont(f);
    g.setPen(pCor);
    g.drawText(p.rect(), Qt::AlignCenter, TPZ_Fontes::TextoGlifo(pGlifo));
    return p;
}

TImage *Imagem(TComponent *pDono, QWidget *pPai, const char *pNome, int x, int y, int w, int h)
{
    auto *i = new TImage(pDono, pPai);
    i->SetName(QLatin1String(pNome));
    i->setObjectName(QLatin1String(pNome));
    i->setGeometry(x, y, w, h);
    i->setAlignment(Qt::AlignCenter);
    return i;
}

}  // namespace

// 0x0000FF becomes "clRed", and 0x123456, which has no name, becomes "$00123456". StringToColor
// reads both forms back.
QString TFrm_AtualizacaoItem::ColorToString(TColor pCor)
{
    for (const TCorNome &n : kNomes)
        if (n.Cor == pCor)
            return QLatin1String(n.Nome);
    return QStringLiteral("$") + QStringLiteral("%1").arg(quint32(pCor), 8, 16, QLatin1Char('0')).toUpper();
}

TColor TFrm_AtualizacaoItem::StringToColor(const QString &pTexto)
{
    const QString t = pTexto.trimmed();
    for (const TCorNome &n : kNomes)
        if (t.compare(QLatin1String(n.Nome), Qt::CaseInsensitive) == 0)
            return n.Cor;
    // toUInt must accept the whole remainder after "$"; "$12G4" fails and falls through to -1.
    if (t.startsWith(QLatin1Char('$'))) {
        bool ok = false;
        const uint v = t.mid(1).toUInt(&ok, 16);
        if (ok)
            return TColor(v);
    }
    return -1;
}

TFrm_AtualizacaoItem::TFrm_AtualizacaoItem(TComponent *AOwner) : TFrame(AOwner)
{
    // A plain QWidget subclass does not paint a style sheet background without this attribute, and
    // SetCor relies on one.
    setAttribute(Qt::WA_StyledBackground);
    Img_SemRegistro = Imagem(this, this, "Img_SemRegistro", 0, 36, 350, 228);
    Img_SemRegistro->setText(QStringLiteral("Nenhum registro encontrado"));
    Img_SemRegistro->setStyleSheet(QStringLiteral("color:#808080;"));
    Img_Fechar = Imagem(this, this, "Img_Fechar", 314, 266, 31, 31);
    Img_Fechar->SetPicture(Glifo(0xF00D, QColor(0x80, 0x80, 0x80)));
    Image1 = Imagem(this, this, "Image1", 275, 266, 33, 31);
    Img_Cores = Imagem(this, this, "Img_Cores", 236, 266, 33, 31);
    Img_Cores->SetPicture(Glifo(0xF043, QColor(0x80, 0x80, 0x80)));
    for (TImage *i : {Img_Fechar, Img_Cores})
        i->setCursor(Qt::PointingHandCursor);
    Image1->hide();
}

// Must run after the base constructor: GetTamanho is pure virtual here and GetUUID would still
// give the base's empty answer.
void TFrm_AtualizacaoItem::Inicializar()
{
    FOtr_AtualizacaoConfig = new TOtr_AtualizacaoConfig(this, GetUUID());
    const TTamanhoItem &t = kTamanhos[GetTamanho()];
    resize(t.Largura, t.Altura);
    Img_SemRegistro->setGeometry(0, 36, t.ImagemLargura, t.ImagemAltura);
    // The pictures stay at the bottom right corner.
    Img_Fechar->move(t.Largura - 36, t.Altura - 34);
    // For Tm_M, 350 by 300, the pictures go to x 314, 275 and 236 at y 266. With Image1 hidden,
    // Img_Cores then moves from 236 to 275 to close the gap.
    Image1->move(t.Largura - 75, t.Altura - 34);
    Img_Cores->move(t.Largura - 114, t.Altura - 34);
    // isHidden reports an explicit hide(). isVisible would also be false for a shown picture whose
    // window is not on screen yet.
    if (Image1->isHidden())
        Img_Cores->move(Image1->pos());
    // Taken before SetCor changes the palette, so SetCorPadrao can return to it.
    FCorPadrao = QColorToColor(palette().color(QPalette::Window));
}

TFrm_AtualizacaoItem::~TFrm_AtualizacaoItem()
{
    // The user's arrangement, as the panel leaves it.
    if (QWidget *c = Container(); c && FOtr_AtualizacaoConfig) {
        try {
            FOtr_AtualizacaoConfig->setConfig(QStringLiteral("Left"), QString::number(c->x()));
            FOtr_AtualizacaoConfig->setConfig(QStringLiteral("Top"), QString::number(c->y()));
            // The container's own hidden flag is stored; isVisible would also say no when just a
            // window above it is hidden. Container() is used here because the derived part, with
            // its GetContainer, is already gone.
            FOtr_AtualizacaoConfig->setConfig(QStringLiteral("Visible"),
                                              c->isHidden() ? QStringLiteral("FALSE") : QStringLiteral("TRUE"));
            // FCor stays at -1 until SetCor is called, and the default colour is then written in
            // its place.
            FOtr_AtualizacaoConfig->setConfig(QStringLiteral("Cor"), ColorToString(FCor >= 0 ? FCor : FCorPadrao));
        } catch (...) {
            // A destructor never throws: an arrangement that cannot be stored is lost.
        }
    }
}

TColor TFrm_AtualizacaoItem::Cor() const
{
    const QString v = FOtr_AtualizacaoConfig ? FOtr_AtualizacaoConfig->getConfig(QStringLiteral("Cor")) : QString();
    return v.trimmed().isEmpty() ? -1 : StringToColor(v);
}

int TFrm_AtualizacaoItem::GetLeft() const
{
    bool ok = false;
    const int v = FOtr_AtualizacaoConfig->getConfig(QStringLiteral("Left")).trimmed().toInt(&ok);
    return ok ? v : GetDefaultLeft();
}

int TFrm_AtualizacaoItem::GetTop() const
{
    bool ok = false;
    const int v = FOtr_AtualizacaoConfig->getConfig(QStringLiteral("Top")).trimmed().toInt(&ok);
    return ok ? v : GetDefaultTop();
}

bool TFrm_AtualizacaoItem::GetVisible() const
{
    const QString v = FOtr_AtualizacaoConfig->getConfig(QStringLiteral("Visible"));
    // A stored value decides: "FALSE" in any case hides, any other text shows. With nothing stored
    // the answer is GetVisiblePadrao().
    if (GetVisiblePadrao() || !v.isEmpty())
        return v.trimmed().toUpper() != QLatin1String("FALSE");
    return false;
}

// Without records the whole container is hidden, not just the item's content.
void TFrm_AtualizacaoItem::AtualizarInterface()
{
    const bool lTem = TemRegistro();
    if (QWidget *c = GetContainer())
        c->setVisible(lTem);
    Img_SemRegistro->setVisible(!lTem);
}

void TFrm_AtualizacaoItem::SetCor(TColor pCor)
{
    FCor = pCor;
    // The selector names the base class and so matches derived items too, while their child
    // widgets keep their own backgrounds. The choice is not stored here but in the destructor.
    setStyleSheet(QStringLiteral("TFrm_AtualizacaoItem{background:%1;}").arg(ColorToQColor(pCor).name()));
    setPalette(QPalette(ColorToQColor(pCor)));
}

void TFrm_AtualizacaoItem::SetCorPadrao()
{
    SetCor(FCorPadrao);
}

void TFrm_AtualizacaoItem::Img_FecharClick()
{
    // The container is hidden, not deleted, so the destructor can still record it as not visible.
    if (QWidget *c = Container())
        c->hide();
}

void TFrm_AtualizacaoItem::Img_CoresClick()
{
    const TColor c = TCorSelecao::SelecionarCor();
    if (c != -1)
        SetCor(c);
}

void TFrm_AtualizacaoItem::mousePressEvent(QMouseEvent *e)
{
    // An ignored press would travel on to the parent widget.
    e->accept();
    FNaImagem = Img_Fechar->geometry().contains(e->pos()) ? Img_Fechar
                : Img_Cores->geometry().contains(e->pos()) ? Img_Cores
                                                           : nullptr;
    QWidget *c = Container();
    if (FNaImagem || !c)
        return;
    c->raise();
    // Keeps the distance from pointer to container corner: pointer at (500,300) and container at
    // (450,280) give (50,20). Subtracting it from later pointer positions keeps the same point
    // under the mouse. Global positions are needed because the item moves along with its
    // container.
    FArrasto = e->globalPosition().toPoint() - c->pos();
    FArrastando = true;
}

void TFrm_AtualizacaoItem::mouseMoveEvent(QMouseEvent *e)
{
    e->accept();
    if (FArrastando && Container())
        Container()->move(e->globalPosition().toPoint() - FArrasto);
}

void TFrm_AtualizacaoItem::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
    FArrastando = false;
    TImage *lImagem = FNaImagem;
    FNaImagem = nullptr;
    // As with a button, the click counts if press and release fall on the same picture; sliding
    // off before release cancels it.
    if (!lImagem || !lImagem->geometry().contains(e->pos()))
        return;
    if (lImagem == Img_Fechar)
        Img_FecharClick();
    else
        Img_CoresClick();
}

TArrastoContainer::TArrastoContainer(QWidget *pContainer) : QObject(pContainer)
{
    // The filter is a child of the container it watches, so it goes when the container goes.
    pContainer->installEventFilter(this);
}

bool TArrastoContainer::eventFilter(QObject *o, QEvent *e)
{
    // The cast holds because the filter is installed on the container widget alone. Press and drag
    // moves are consumed; the release ends the drag and is passed on.
    auto *w = static_cast<QWidget *>(o);
    if (e->type() == QEvent::MouseButtonPress) {
        w->raise();
        FInicio = static_cast<QMouseEvent *>(e)->globalPosition().toPoint() - w->pos();
        FArrastando = true;
        return true;
    }
    if (e->type() == QEvent::MouseMove && FArrastando) {
        w->move(static_cast<QMouseEvent *>(e)->globalPosition().toPoint() - FInicio);
        return true;
    }
    if (e->type() == QEvent::MouseButtonRelease)
        FArrastando = false;
    return QObject::eventFilter(o, e);
}
