// A chakra's picture holds the whole of what its pane shows and would scroll to, made smaller to fit where
// that is wider or taller than the picture (the Sarvatobhadra's table of special taras beside its grid),
// and draws the chakra once, onto its recording: the pane is never painted.
#include <span>

#include "picture_probe.h"
#include "shell/view_registry.h"
#include "views/chakras/kota_chakra_view.h"
#include "views/chakras/sarvatobhadra_chakra_view.h"
#include "views/chakras/star_chakras.h"
#include "views/chakras/sudarsana_chakra_view.h"
#include "views/chakras/tripataki_chakra_view.h"

namespace {

// A chakra pane that counts its drawings of the figure, onto any surface.
int g_chakraDrawings = 0;
template <class Chakra> class CountedChakra : public Chakra {
public:
    using Chakra::Chakra;

protected:
    void DrawChakra(DrawSurface& surface, CTavroDoc& document) override {
        ++g_chakraDrawings;
        Chakra::DrawChakra(surface, document);
    }
};

// Each chakra's pane class, counted under a name of its own while the test runs.
class CountedChakras {
public:
    CountedChakras() {
        Add<CSarvatobhadraChakraView>("CSarvatobhadraChakraView");
        Add<CKalaChakraView>("CKalaChakraView");
        Add<CKotaChakraView>("CKotaChakraView");
        Add<CSudarsanaChakraView>("CSudarsanaChakraView");
        Add<CTripatakiChakraView>("CTripatakiChakraView");
        Add<CShoolaChakraView>("CShoolaChakraView");
        Add<CCKChakraView>("CCKChakraView");
        Add<CSKChakraView>("CSKChakraView");
    }
    ~CountedChakras() {
        for (const std::string& name : m_names) UnregisterPaneClass(name);
    }
    CountedChakras(const CountedChakras&) = delete;
    CountedChakras& operator=(const CountedChakras&) = delete;

    // The counted class standing for `paneClass`.
    static std::string CountedName(std::string_view paneClass) { return "Counted" + std::string(paneClass); }

private:
    template <class Chakra> void Add(const std::string& paneClass) {
        m_names.push_back(CountedName(paneClass));
        RegisterPane<CountedChakra<Chakra>>(m_names.back(), "");
    }
    std::vector<std::string> m_names;
};

TEST_F(PictureTest, AChakraPictureDrawsItsFigureOnce) {
    Open(kBirths[0]);
    const CountedChakras counted;
    for (const PictureForm& form : std::span(kPictureForms).subspan(3))
        for (const int size : {800, 1200}) { // sizes no chakra of this birth is enlarged from to be read
            SCOPED_TRACE(What(kBirths[0].name, form, 0, size));
            const std::string paneClass = CountedChakras::CountedName(form.paneClass);
            ASSERT_TRUE(IsPaneClassRegistered(paneClass));
            PictureRequest request = Request(PictureForm{form.name, paneClass, 0}, 0, size);
            request.birthData = false;
            g_chakraDrawings = 0;
            PictureDrawing drawing;
            RecordPicture(m_document, request, drawing);
            QCoreApplication::processEvents(); // a pane shown would be painted now
            ASSERT_EQ(drawing.size, (Size{size, size})) << "drawn at the size asked, in one go";
            EXPECT_EQ(g_chakraDrawings, 1);
        }
}

TEST_F(PictureTest, AChakraIsDrawnWholeAtEverySize) {
    const Birth& birth = kBirths[0];
    Open(birth);
    struct Shape {
        int width, height;
    };
    for (const PictureForm& form : std::span(kPictureForms).subspan(3))
        for (const Shape shape : {Shape{200, 200}, Shape{400, 400}, Shape{600, 600}, Shape{1200, 1200},
                                  Shape{800, 600}, Shape{600, 800}}) {
            SCOPED_TRACE(What(birth.name, form, 0, shape.width) + " x " + std::to_string(shape.height));
            PictureRequest request = Request(form, 0, shape.width);
            request.height = shape.height;
            request.birthData = false;
            PictureDrawing drawing;
            RecordPicture(m_document, request, drawing);
            PictureProbe drawn;
            drawing.figure.Replay(drawn);
            ASSERT_FALSE(drawn.texts.empty());
            EXPECT_EQ(TextsOutside(drawn, drawing.factor, drawing.size), std::vector<std::string>{});
        }
}

} // namespace
