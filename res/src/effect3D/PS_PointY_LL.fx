// A yellow glow: a soft halo around the image and a tint over it, both growing with "time"
// (1 to 3, following the shared pulse).
#ifdef GL_OES_standard_derivatives
#extension GL_OES_standard_derivatives : enable
#endif
#ifdef GL_ES
precision mediump float;
#endif

uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
uniform float time;

const vec3 kGlow = vec3(1.0, 0.9, 0.25);

// One screen pixel in image coordinates.
vec2 pixel() {
#ifdef GL_OES_standard_derivatives
    return vec2(length(vec2(dFdx(v_texCoord.x), dFdy(v_texCoord.x))),
                length(vec2(dFdx(v_texCoord.y), dFdy(v_texCoord.y))));
#else
    return vec2(1.0 / 256.0);
#endif
}

// The most opaque of eight samples at distance d around the point.
float around(vec2 d) {
    float a = texture2D(u_texture, v_texCoord + vec2(d.x, 0.0)).a;
    a = max(a, texture2D(u_texture, v_texCoord - vec2(d.x, 0.0)).a);
    a = max(a, texture2D(u_texture, v_texCoord + vec2(0.0, d.y)).a);
    a = max(a, texture2D(u_texture, v_texCoord - vec2(0.0, d.y)).a);
    a = max(a, texture2D(u_texture, v_texCoord + d * 0.7071).a);
    a = max(a, texture2D(u_texture, v_texCoord - d * 0.7071).a);
    a = max(a, texture2D(u_texture, v_texCoord + vec2(d.x, -d.y) * 0.7071).a);
    return max(a, texture2D(u_texture, v_texCoord + vec2(-d.x, d.y) * 0.7071).a);
}

// The image over a ring of colour: straight alpha, as the renderer blends it.
vec4 over(vec4 c, vec3 ring, float ringAlpha) {
    float a = c.a + ringAlpha * (1.0 - c.a);
    vec3 rgb = (c.rgb * c.a + ring * ringAlpha * (1.0 - c.a)) / max(a, 0.0001);
    return vec4(rgb, a);
}

void main() {
    vec4 c = texture2D(u_texture, v_texCoord) * v_color;
    float s = clamp((time - 1.0) / 2.0, 0.0, 1.0);
    float halo = max(around(pixel() * 2.0), 0.6 * around(pixel() * 4.0));
    halo = clamp(halo - c.a, 0.0, 1.0) * v_color.a * (0.35 + 0.65 * s);
    vec4 lit = vec4(min(c.rgb + kGlow * 0.35 * s, vec3(1.0)), c.a);
    gl_FragColor = over(lit, kGlow, halo);
}
